#include <gtest/gtest.h>

#include <memory>
#include <numbers>

#include "GlScene.h"
#include "engine/display/Stroke.h"
#include "engine/render/RippleVertexShader.h"

using engine::display::Stroke;
using engine::render::RippleVertexShader;

namespace {

constexpr double kPi = std::numbers::pi;
// Milliseconds of running time per turn of the wave's phase.
constexpr double kTurnMs = 2 * kPi * RippleVertexShader::PHASE_MS;

class RippleVertexShaderTest : public GlScene {};

}  // namespace

TEST_F(RippleVertexShaderTest, ASurfaceBandRisesAndFallsByTheWaveInItsOwnSpace) {
    // A black band 10 points thick along y = 0, drawn four times larger: the 3-point wave
    // shows as 12 pixels.
    auto* band = list->stage().add<Stroke>();
    for (int i = 0; i <= 100; ++i) band->addVertex(float(i), 0, 10, 0x000000, 1, 0x000000, 1);
    band->setProgram(std::make_shared<RippleVertexShader>());
    double millis = 0;
    band->onDraw = [&](auto& constants) { constants = RippleVertexShader::constantsAt(millis); };
    band->setPosition(20, 160);
    band->setScale(4);
    const int quarter = 20 + int(4 * kPi / 2 / RippleVertexShader::FREQUENCY);
    const int threeQuarters = 20 + int(4 * 3 * kPi / 2 / RippleVertexShader::FREQUENCY);

    auto wave = draw();
    // Unmoved, the band would cover y 140 to 180.
    EXPECT_EQ(rgb(wave, quarter, 186), 0x000000u);  // a quarter wave in: 12 pixels down
    EXPECT_EQ(rgb(wave, quarter, 146), 0xffffffu);
    EXPECT_EQ(rgb(wave, threeQuarters, 134), 0x000000u);  // three quarters in: 12 pixels up
    EXPECT_EQ(rgb(wave, threeQuarters, 174), 0xffffffu);

    // Half a turn later the wave is flipped.
    millis = kTurnMs / 2;
    auto flipped = draw();
    EXPECT_EQ(rgb(flipped, quarter, 134), 0x000000u);
    EXPECT_EQ(rgb(flipped, threeQuarters, 186), 0x000000u);
}

TEST_F(RippleVertexShaderTest, ThePhaseRunsFiveRadiansASecondAndStaysExactForAnyRunningTime) {
    struct Case {
        double millis, phase;
    };
    const Case cases[] = {{0, 0}, {1000, 5}, {1e6 * kTurnMs + 100, 0.5}};
    for (const Case& c : cases) {
        auto constants = RippleVertexShader::constantsAt(c.millis);
        EXPECT_NEAR(constants[0], c.phase, 1e-3) << c.millis;
        EXPECT_FLOAT_EQ(constants[1], 0.05f);
        EXPECT_FLOAT_EQ(constants[2], 3);
        EXPECT_FLOAT_EQ(constants[3], 1);
    }
}
