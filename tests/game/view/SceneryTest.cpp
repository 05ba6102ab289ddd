/*
 * Steps the moving scenery by hand and checks how long things live, how far they swell and that
 * they clean up after themselves. Splashes, windmill sails and waterfalls made by the factory move
 * with the shared AnimationClock, lava bubbles with the TweenManager, and two waterfall streams
 * are advanced directly. Waterfall particles come from the shared ObjectPool, so clock and pool
 * are purged around each test, and several tests end by checking that nothing is left on the clock
 * or active in the pool.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/anim/AnimationClock.h"
#include "engine/anim/TweenManager.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Sprite.h"
#include "game/proxy/GroundItem.h"
#include "game/tools/pool/ObjectPool.h"
#include "game/utils/ComplexItemsFactory.h"
#include "game/view/LavaBuble.h"
#include "game/view/Malunelis.h"
#include "game/view/Splash.h"
#include "game/view/Waterfall.h"

using engine::anim::AnimationClock;
using engine::anim::TweenManager;
using engine::display::Sprite;
using game::LavaBuble;
using game::ObjectPool;
using game::Splash;
using game::Waterfall;

namespace {

constexpr double FRAME = 1.0 / 60;

class Scenery : public ::testing::Test {
protected:
    void SetUp() override {
        ObjectPool::instance().purge();
        AnimationClock::shared().purge();
    }
    void TearDown() override {
        AnimationClock::shared().purge();
        ObjectPool::instance().purge();
    }

    engine::assets::AssetManager assets;
    Sprite plane;
};

std::unique_ptr<engine::display::DisplayObject> decoration(const char* type) {
    // Static, so that the manager and the factory outlive the decorations handed out to the tests.
    static engine::assets::AssetManager assets;
    static game::ComplexItemsFactory factory(assets, nullptr, {});
    game::GroundItem item;
    item.type = type;
    return factory.createDecoration(item);
}

}  // namespace

TEST_F(Scenery, SplashesRestOnTheWaterAndRemoveThemselvesInTime) {
    struct Case {
        double impulse, step;
        double goneLow, goneHigh;
    };
    // A calm entry, a hard one, and frames longer than the step limit.
    const Case cases[] = {{1, FRAME, 1.5, 1.7}, {40, FRAME, 1.5, 1.7}, {1, 0.5, 1.4, 2.1}};
    for (const Case& c : cases) {
        // Repeated because splashes are thrown with varying speeds, and the limits must hold for
        // each of them.
        for (int n = 0; n < 20; ++n) {
            auto* splash = plane.addChild(std::make_unique<Splash>(assets, 1, c.impulse));
            splash->setPosition(100, 50);
            // The water level the splash must not sink below; y grows downwards, so the lowest
            // point is the largest y.
            splash->startY = 50;
            double lowest = 50, t = 0;
            // The splash deletes itself while the clock advances, so the child count is checked
            // before it is touched again.
            while (plane.numChildren() > 0 && t < 5) {
                lowest = std::max(lowest, double(plane.getChildAt(0)->y()));
                AnimationClock::shared().advanceTime(c.step);
                // Counts time as the splash does: a frame of 0.5 s is worth only MAX_STEP. Such
                // coarse steps are also why the third case has wider bounds.
                t += std::min(c.step, Splash::MAX_STEP);
            }
            EXPECT_LE(lowest, 50) << c.impulse;
            EXPECT_GT(t, c.goneLow) << c.impulse << " " << c.step;
            EXPECT_LT(t, c.goneHigh) << c.impulse << " " << c.step;
        }
    }
    EXPECT_EQ(AnimationClock::shared().size(), 0u);
}

TEST_F(Scenery, SplashesAreThrownNoHarderThanTwiceAndLongFramesCountAsTheLimit) {
    double fastest = 0;
    // Enough throws that at least one should come close to the fastest possible.
    for (int n = 0; n < 300; ++n) {
        Splash splash(assets, 1, 50);
        fastest = std::min(fastest, splash.speedY());
    }
    // Upward speed is negative, so the fastest throw is the smallest number. An impulse of 50 has
    // to count as MAX_IMPULSE.
    EXPECT_GE(fastest, -30 - 90 * Splash::MAX_IMPULSE);
    // That is faster than -165, which shows that the impulse raises the speed and is not merely
    // cut off.
    EXPECT_LT(fastest, -30 - 90 * 1.5);  // thrown at about twice a calm entry's speed

    auto* splash = plane.addChild(std::make_unique<Splash>(assets, 2));
    EXPECT_FLOAT_EQ(splash->image().scaleX(), 0.6f);
    AnimationClock::shared().advanceTime(1);
    EXPECT_DOUBLE_EQ(splash->age(), Splash::MAX_STEP);
    // One long frame grows the image by 5 a second times the splash's scale of 2, for MAX_STEP and
    // not for the whole second.
    EXPECT_NEAR(splash->image().scaleX(), 0.6 + 5 * Splash::MAX_STEP * 2, 1e-5);
}

TEST_F(Scenery, LavaBubblesPulseForEverEachWithItsOwnPause) {
    LavaBuble first(assets), second(assets);
    EXPECT_NE(first.pause(), second.pause());
    EXPECT_FLOAT_EQ(first.image().scaleY(), LavaBuble::START_SCALE_Y);
    // The moments each bubble comes back to its flat start after a full swell.
    std::vector<double> restarts[2];
    LavaBuble* bubbles[] = {&first, &second};
    float last[2] = {0, 0};
    for (double t = 0; t < 12; t += FRAME) {
        TweenManager::shared().advanceTime(FRAME);
        for (int i = 0; i < 2; ++i) {
            float scale = bubbles[i]->image().scaleX();
            // A drop from above 1.05 to below 0.25 within one frame is the jump back to the start,
            // so a gradual shrinking is not counted.
            if (last[i] > 1.05f && scale < 0.25f) restarts[i].push_back(t);
            last[i] = scale;
        }
    }
    for (int i = 0; i < 2; ++i) {
        // The gap between two restarts leaves out the delay before the first cycle. Each restart
        // is only known to the frame, hence the tolerance of two.
        ASSERT_GE(restarts[i].size(), 2u) << i;
        // Every cycle is its pause and the 2.3 s of the swell, without the start delay.
        EXPECT_NEAR(restarts[i][1] - restarts[i][0], bubbles[i]->pause() + 2.3, 2 * FRAME) << i;
    }
}

TEST_F(Scenery, WindmillSailsTurnClockwiseOnTheClock) {
    auto windmill = decoration("malunelis");
    auto& sails = dynamic_cast<game::Malunelis&>(*windmill).sails();
    AnimationClock::shared().advanceTime(0.25);
    // One radian in a quarter of a second, so four a second; positive angles turn clockwise
    // because y points down.
    EXPECT_NEAR(sails.rotation(), 1, 1e-5);
    windmill.reset();
    EXPECT_EQ(AnimationClock::shared().size(), 0u);
}

TEST_F(Scenery, AWaterfallRunsBothStreamsUntilItIsDropped) {
    auto made = decoration("waterfall");
    auto& waterfall = dynamic_cast<Waterfall&>(*made);
    for (double t = 0; t < 1; t += FRAME) AnimationClock::shared().advanceTime(FRAME);
    EXPECT_GT(waterfall.spray().numChildren(), 5);
    EXPECT_GT(waterfall.streaks().numChildren(), 2);
    // Dropping the waterfall in full flow must take it off the clock and give its live particles
    // back to the pool.
    made.reset();
    EXPECT_EQ(AnimationClock::shared().size(), 0u);
    for (auto kind : {std::type_index(typeid(game::WaterfallParticle)),
                      std::type_index(typeid(game::WaterfallParticleVert))})
        EXPECT_EQ(ObjectPool::instance().poolOf(kind)->active, 0u);
}

TEST_F(Scenery, WaterfallSprayAndStreaksLiveTheirSpans) {
    struct Case {
        std::unique_ptr<game::ParticleEmitter> stream;
        double goneLow, goneHigh, peakLow, peakHigh;
    };
    Case cases[] = {
        {std::make_unique<Waterfall::Spray>(1), 1.3, 1.5, 1.38, 1.47},
        {std::make_unique<Waterfall::Streaks>(1), 0.95, 1.05, 1.95, 2.01},
    };
    // By reference, since a case owns its stream and cannot be copied.
    for (Case& c : cases) {
        c.stream->start();
        c.stream->advanceTime(1);  // emits one
        // Ends the emission but not the particle, which lives on as long as the stream is
        // advanced. That leaves a single particle whose span can be timed.
        c.stream->stop();
        ASSERT_EQ(c.stream->numChildren(), 1);
        auto* particle = c.stream->getChildAt(0);
        double peak = 0, t = 0;
        for (; c.stream->numChildren() > 0 && t < 3; t += FRAME) {
            // Read before the advance, which may remove the particle.
            peak = std::max(peak, double(particle->scaleY()));
            c.stream->advanceTime(FRAME);
        }
        EXPECT_GT(t, c.goneLow);
        EXPECT_LT(t, c.goneHigh);
        EXPECT_GT(peak, c.peakLow);
        EXPECT_LT(peak, c.peakHigh);
    }
}
