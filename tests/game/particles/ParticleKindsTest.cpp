#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClock.h"
#include "engine/display/Sprite.h"
#include "game/particles/BlackParticle.h"
#include "game/particles/BubbleParticle.h"
#include "game/particles/FinalParticle.h"
#include "game/particles/NewItemParticle.h"
#include "game/particles/RocketParticle.h"
#include "game/particles/SmokeParticle3.h"
#include "game/tools/pool/ObjectPool.h"
#include "game/tools/pool/ParticleSystem.h"

using engine::display::Sprite;
using game::ObjectPool;
using game::Particle;
using game::ParticleSystem;

namespace {

constexpr double STEP = 0.01;
constexpr float EMITTER_X = 300, EMITTER_Y = 200;

// What one particle did from its birth to its end.
struct Flight {
    double peakScale = 0;
    double life = 0;  // seconds from birth to the end
    float startX = 0, endX = 0, startY = 0, endY = 0;
    std::string texture;
};

class ParticleKinds : public ::testing::Test {
protected:
    void SetUp() override { ObjectPool::instance().purge(); }
    void TearDown() override { ObjectPool::instance().purge(); }

    // Emits one particle in the first step and follows it until it has left the emitter.
    template <class Kind>
    Flight fly(const typename Kind::Params& params) {
        auto& system = *plane.add<ParticleSystem<Kind>>(STEP);
        system.emitterX = EMITTER_X;
        system.emitterY = EMITTER_Y;
        system.setParams(params);
        system.start();
        system.advanceTime(STEP);
        system.stop();
        EXPECT_EQ(system.numChildren(), 1);
        auto* particle = static_cast<Kind*>(system.getChildAt(0));
        Flight flight{.peakScale = particle->scaleX(),
                      .startX = particle->x(),
                      .startY = particle->y(),
                      .texture = particle->textureName()};
        while (system.numChildren() > 0 && flight.life < 5) {
            flight.endX = particle->x();
            flight.endY = particle->y();
            system.advanceTime(STEP);
            flight.life += STEP;
            if (system.numChildren() > 0)
                flight.peakScale = std::max(flight.peakScale, double(particle->scaleX()));
        }
        EXPECT_TRUE(particle->destroyed());
        plane.removeChild(&system);
        return flight;
    }

    Sprite plane;
};

}  // namespace

// An exhaust puff at speed s (twice the engine's power) grows by growth x s / 10 per second
// until its remaining life falls below its threshold, then shrinks at the same rate.
TEST_F(ParticleKinds, PuffsSparklesAndConfettiGrowShrinkAndEndOnTime) {
    struct Case {
        const char* name;
        std::function<Flight()> fly;
        const char* texture;
        double peakScale, life;
    };
    const Case cases[] = {
        {"rocket at full power", [&] { return fly<game::RocketParticle>({.speed = 80}); }, "dust1",
         0.516, 0.63},
        {"rocket at rest", [&] { return fly<game::RocketParticle>({.speed = 10}); }, "dust1", 0.082,
         0.67},
        {"rocket before the first drive", [&] { return fly<game::RocketParticle>({.speed = 2}); },
         "dust1", 0.032, 0.87},
        {"bubble", [&] { return fly<game::BubbleParticle>({.speed = 80}); }, "dust5", 1.36, 0.42},
        {"soot", [&] { return fly<game::BlackParticle>({.speed = 80}); }, "dust3", 1.36, 0.42},
        {"smoke", [&] { return fly<game::SmokeParticle3>({.speed = 80}); }, "dust1", 2.06, 1.03},
        {"smoke before the first drive", [&] { return fly<game::SmokeParticle3>({.speed = 2}); },
         "dust1", 0.071, 1.12},
        {"sparkle", [&] { return fly<game::NewItemParticle>({.wide = 1}); }, "star01__", 0.336,
         1.05},
        {"short sparkle", [&] { return fly<game::NewItemParticle>({.wide = 1, .time = 0.9}); },
         "star01__", 0.228, 0.69},
        {"confetti", [&] { return fly<game::FinalParticle>({}); }, nullptr, 0.5, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Flight flight = c.fly();
        EXPECT_NEAR(flight.peakScale, c.peakScale, 0.02 * c.peakScale + 0.002);
        EXPECT_NEAR(flight.life, c.life, 0.03);
        if (c.texture) {
            EXPECT_EQ(flight.texture, c.texture);
        }
    }
}

TEST_F(ParticleKinds, ExhaustDriftsTowardsDecreasingXAndRises) {
    auto& system = *plane.add<ParticleSystem<game::RocketParticle>>(STEP);
    system.setParams({.speed = 80});
    system.start();
    system.advanceTime(STEP);
    system.stop();
    const Particle* puff = static_cast<Particle*>(system.getChildAt(0));
    for (int i = 0; i < 10; ++i) system.advanceTime(STEP);
    // 120 units per second, braked by 30 per second squared; a rise of 30 to 80 per second and a
    // faint sink of about 4 % of the sideways speed.
    EXPECT_NEAR(puff->x(), -(120 * 0.1 - 15 * 0.01), 0.1);
    EXPECT_LT(puff->y(), -3 - 0.04 * 11.85 + 0.05);
    EXPECT_GT(puff->y(), -8 - 0.042 * 11.85 - 0.05);
}

TEST_F(ParticleKinds, ConfettiFliesRightAndFallsFasterAndKeepsItsPicture) {
    Flight flight = fly<game::FinalParticle>({});
    // Two to four units per 1/60 s to the right: 120 to 240 per second.
    EXPECT_GT(flight.endX - flight.startX, 120 * 0.95);
    EXPECT_LT(flight.endX - flight.startX, 240 * 1.0);
    // Thrown up by up to 5 per 1/60 s; a gravity that grows with the step gives back only about
    // 89 units over the second at steps of 0.01 s.
    EXPECT_GT(flight.endY - flight.startY, -300 + 89 - 1);
    EXPECT_LT(flight.endY - flight.startY, 89 + 1);
    EXPECT_GE(flight.texture.size(), 9u);
    EXPECT_EQ(flight.texture.substr(0, 8), "finalprt");
    const char digit = flight.texture.back();
    EXPECT_TRUE(digit >= '1' && digit <= '5');
}

TEST_F(ParticleKinds, SparklesAreBornInTheirBoxAndRiseAtTheirHeightsShare) {
    auto& system = *plane.add<ParticleSystem<game::NewItemParticle>>(STEP);
    system.emitterX = EMITTER_X;
    system.emitterY = EMITTER_Y;
    system.setParams({.wide = 2, .height = 0.6});
    system.start();
    std::vector<std::pair<float, float>> born, before;
    for (int i = 0; i < 40; ++i) {
        system.advanceTime(STEP);
        const auto* newest = system.getChildAt(system.numChildren() - 1);
        born.emplace_back(newest->x(), newest->y());
    }
    for (int i = 0; i < system.numChildren(); ++i)
        before.emplace_back(system.getChildAt(i)->x(), system.getChildAt(i)->y());
    system.stop();
    system.advanceTime(STEP);
    ASSERT_EQ(system.numChildren(), 40);
    for (size_t i = 0; i < born.size(); ++i) {
        const auto* sparkle = system.getChildAt(int(i));
        EXPECT_EQ(sparkle->x(), born[i].first);  // no sideways motion
        EXPECT_GE(born[i].first, EMITTER_X - 35 * 2);
        EXPECT_LT(born[i].first, EMITTER_X + 35 * 2);
        EXPECT_GE(born[i].second, EMITTER_Y - 35);
        EXPECT_LT(born[i].second, EMITTER_Y + 35);
        const double rise = (sparkle->y() - before[i].second) / STEP;
        EXPECT_LE(rise, -30 * 0.6 + 0.1);
        EXPECT_GT(rise, -80 * 0.6 - 0.1);
    }
}
