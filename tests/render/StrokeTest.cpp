#include <gtest/gtest.h>

#include <numbers>

#include "GlScene.h"
#include "engine/display/Quad.h"
#include "engine/display/Stroke.h"
#include "engine/render/Program.h"

using namespace engine::display;
using engine::render::Program;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Moves each vertex down by amplitude * sin(phase + frequency * x), x in the
// stroke's own space; constants[0] = (phase, frequency, amplitude, 1).
const char* kWaveVertex = R"(
attribute vec2 aPosition;
attribute vec2 aTexCoord;
attribute vec4 aColor;
uniform mat4 uMvp;
uniform vec4 uConstants[4];
varying vec2 vTexCoord;
varying vec4 vColor;
void main() {
    vec4 wave = uConstants[0];
    vec2 p = vec2(aPosition.x, aPosition.y + wave.z * sin(wave.x + wave.y * aPosition.x));
    vTexCoord = aTexCoord;
    vColor = aColor;
    gl_Position = uMvp * vec4(p, 0.0, 1.0);
}
)";

class StrokeTest : public GlScene {};

}  // namespace

TEST_F(StrokeTest, BandsCarryColourAndOpacityPerEdgeAndPoint) {
    list->stage().add<Quad>(480, 160, 0x303030)->setPosition(0, 160);
    struct Band {
        float x, y, rotation;
    };
    for (Band band : {Band{40, 80, 0}, Band{60, 190, 0}, Band{300, 120, kPi / 3}}) {
        auto* stroke = list->stage().add<Stroke>();
        stroke->setPosition(band.x, band.y);
        stroke->setRotation(band.rotation);
        // Edge 0 red fading out along the line, edge 1 opaque blue; thickness grows.
        for (int i = 0; i <= 4; ++i)
            stroke->addVertex(float(i) * 45, i % 2 ? 20.0f : -20.0f, 16 + float(i) * 8, 0xff0000,
                              1.0f - float(i) * 0.25f, 0x0000ff, 1.0f);
    }
    auto picture = draw();
    EXPECT_TRUE(testsupport::matchesGolden(picture, "stroke"));
    // Across the first band at its first point (40, 60), whose line runs down
    // to the right: red on the left of the line (up and right), blue on the right.
    const uint8_t* left = picture.at(44, 55);
    const uint8_t* right = picture.at(36, 65);
    EXPECT_GT(left[0], 180);
    EXPECT_LT(left[2], 80);
    EXPECT_LT(right[0], 80);
    EXPECT_GT(right[2], 180);
}

TEST_F(StrokeTest, VertexProgramMovesPointsInTheStrokesOwnSpaceWithPerDrawConstants) {
    auto* stroke = list->stage().add<Stroke>();
    for (int i = 0; i <= 40; ++i) stroke->addVertex(float(i) * 5, 0, 10, 0x000000, 1, 0x000000, 1);
    stroke->setProgram(std::make_shared<Program>(kWaveVertex, Program::standardFragmentSource()));
    float phase = 0;
    int draws = 0;
    stroke->onDraw = [&](Program::Constants& c) {
        ++draws;
        c = {phase, 2 * kPi / 200, 30, 1};
    };
    stroke->setPosition(100, 160);
    auto crest = draw();
    EXPECT_EQ(draws, 1);
    EXPECT_TRUE(testsupport::matchesGolden(crest, "stroke_wave"));
    // A quarter wave in (x 50) the band is 30 points down, three quarters in it is up.
    EXPECT_EQ(rgb(crest, 150, 190), 0x000000u);
    EXPECT_EQ(rgb(crest, 150, 160), 0xffffffu);
    EXPECT_EQ(rgb(crest, 250, 130), 0x000000u);

    // Moved along x, the wave moves with it: the same picture, 60 pixels on.
    stroke->setX(160);
    auto moved = draw();
    for (int y = 100; y < 220; ++y)
        for (int x = 90; x < 310; ++x)
            ASSERT_EQ(rgb(moved, x + 60, y), rgb(crest, x, y)) << x << "," << y;

    // New constants at the next draw: half a turn of phase flips the wave.
    phase = kPi;
    auto flipped = draw();
    EXPECT_EQ(draws, 3);
    EXPECT_EQ(rgb(flipped, 210, 130), 0x000000u);
    EXPECT_EQ(rgb(flipped, 210, 190), 0xffffffu);
}
