/*
 * Steps pooled stars and dust puffs by hand through the shared animation clock and checks how they
 * grow, shrink, move and end. A test takes an object from the pool, adds it to a sprite and
 * advances the clock by chosen seconds, so no real time is waited for. Pool, clock and debug sink
 * are shared by the whole process, so the fixture resets them before a test runs.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/AnimationClock.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Sprite.h"
#include "game/log.h"
#include "game/tools/pool/ObjectPool.h"
#include "game/view/Dust.h"
#include "game/view/Star.h"

using engine::anim::AnimationClock;
using engine::display::Sprite;
using engine::render::Point;
using engine::render::Rect;
using engine::render::Texture;
using game::Dust;
using game::ObjectPool;
using game::Star;

namespace {

class Sparks : public ::testing::Test {
protected:
    void SetUp() override {
        ObjectPool::instance().purge();
        AnimationClock::shared().purge();
        game::debugSink() = [](const std::string&) {};
        ObjectPool::instance().registerPool<Star>(1);
        ObjectPool::instance().registerPool<Dust>(1);
    }
    // Star::assets may point at an AssetManager local to the test body, already destroyed by now,
    // so the pointer is cleared. The plane is a fixture member and outlives this purge.
    void TearDown() override {
        Star::assets = nullptr;
        Dust::assets = nullptr;
        game::debugSink() = nullptr;
        ObjectPool::instance().purge();
    }
    // Steps the clock until the object leaves `plane`; the seconds it took.
    double flyUntilGone(double step, double limit = 5) {
        double t = 0;
        // Counts whole steps, so the result can be late by up to one step. An object that never
        // leaves gives about the limit, 5, which breaks the callers' upper bounds.
        while (plane.numChildren() > 0 && t < limit) {
            AnimationClock::shared().advanceTime(step);
            t += step;
        }
        return t;
    }
    size_t inUse(std::type_index type) { return ObjectPool::instance().poolOf(type)->active; }

    Sprite plane;
};

}  // namespace

TEST_F(Sparks, StarsGrowThenShrinkAwayAndGoBackToThePool) {
    struct Case {
        Star::Params params;
        float startScale;
        double goneLow, goneHigh;
    };
    // The start scale is half the scale parameter: 1.6 gives 0.8 and 1 gives 0.5. The lifetime
    // windows do not overlap, so a lifetime that ignored the scale would fail one of them.
    const Case cases[] = {
        {{.scale = 1.6, .speedX = 80.0, .speedY = 0.0}, 0.8f, 1.35, 1.5},
        {{.scale = 1, .speedX = 140, .speedY = 0}, 0.5f, 0.95, 1.1},
    };
    for (const Case& c : cases) {
        Star* star = plane.addChild(ObjectPool::instance().getObj<Star>(c.params));
        star->setPosition(0, 0);  // the user places it
        EXPECT_FLOAT_EQ(star->image().scaleX(), c.startScale);
        EXPECT_TRUE(AnimationClock::shared().contains(star));
        AnimationClock::shared().advanceTime(0.1);
        // Growth is 0.03 in 0.1 s at both scales, while the distance depends on the scale: 1.3 x
        // 80 x 1.6 x 0.1 = 16.64 in the first case.
        EXPECT_NEAR(star->image().scaleX(), c.startScale + 0.03, 1e-5);  // growing
        // The first step moves it by 1.3 x velocity x scale x dt.
        EXPECT_NEAR(star->x(), 1.3 * c.params.speedX * c.params.scale * 0.1, 1e-3);
        double gone = 0.1 + flyUntilGone(1.0 / 60);
        EXPECT_GT(gone, c.goneLow);
        EXPECT_LT(gone, c.goneHigh);
        EXPECT_TRUE(star->destroyed());
        EXPECT_FALSE(AnimationClock::shared().contains(star));
        EXPECT_EQ(inUse(typeid(Star)), 0u);
        EXPECT_EQ(ObjectPool::instance().poolOf(typeid(Star))->size(), 1u);  // the same star
    }
}

TEST_F(Sparks, StarPicturesComeFromTheColourOrTheAssets) {
    Texture gold(nullptr, Rect{0, 0, 40, 20});
    Star* star = plane.addChild(ObjectPool::instance().getObj<Star>({.color = gold}));
    EXPECT_EQ(star->image().texture(), gold);
    EXPECT_FLOAT_EQ(star->image().pivotX(), 20);  // centred
    // If the pool hands out this same star again, the check for no texture below also shows that
    // the gold picture does not stay on it.
    ObjectPool::instance().returnObj(star);

    engine::assets::AssetManager empty;  // no "starpart_05" in it
    Star::assets = &empty;
    star = plane.addChild(ObjectPool::instance().getObj<Star>({.scale = 1}));
    EXPECT_FALSE(star->image().texture());
    EXPECT_LT(flyUntilGone(0.1), 2.2);
}

TEST_F(Sparks, DustCapsItsSizeAndItsStep) {
    auto dust = ObjectPool::instance().getObj<Dust>({.size = 3.0});
    Dust* puff = plane.addChild(std::move(dust));
    EXPECT_FLOAT_EQ(puff->image().scaleX(), 0.45f);  // size 1.5
    AnimationClock::shared().advanceTime(0.5);       // counts as 0.16
    // 0.45 + 5 x 0.16 x 1.5 = 1.65; with the full 0.5 s counted it would be 4.2.
    EXPECT_NEAR(puff->image().scaleX(), 0.45 + 5 * 0.16 * 1.5, 1e-5);
    AnimationClock::shared().advanceTime(0.5);  // age 0.32: shrinking from now on
    float grown = puff->image().scaleX();
    AnimationClock::shared().advanceTime(0.1);
    EXPECT_NEAR(puff->image().scaleX(), grown - 0.7 * 0.1 * 1.5, 1e-5);
}

TEST_F(Sparks, DustEndsByAgeOnceAndFollowsItsDirection) {
    Dust* puff = plane.addChild(
        ObjectPool::instance().getObj<Dust>({.size = 1.0, .direction = Point{100, 0}}));
    AnimationClock::shared().advanceTime(0.1);
    EXPECT_GT(puff->x(), (300 - 15) * 0.1 - 1e-3);  // 3 x direction on top of at most 15
    // Steps of 0.1 stay under the 0.16 cap, so the age equals the time stepped: 0.1 + 18 x 0.1 =
    // 1.9. The puff must then end by about 2.05 while its scale is still above zero.
    for (int i = 0; i < 18; ++i) AnimationClock::shared().advanceTime(0.1);  // age 1.9
    ASSERT_EQ(plane.numChildren(), 1);
    EXPECT_GT(puff->image().scaleX(), 0);  // not yet shrunk away
    double more = flyUntilGone(0.05);
    EXPECT_LE(more, 0.15 + 1e-9);
    EXPECT_TRUE(puff->destroyed());
    EXPECT_EQ(inUse(typeid(Dust)), 0u);
    // One more step after the end: a puff returned twice would show in the pool's size.
    AnimationClock::shared().advanceTime(0.1);
    EXPECT_EQ(ObjectPool::instance().poolOf(typeid(Dust))->size(), 1u);
    EXPECT_EQ(AnimationClock::shared().size(), 0u);
}

TEST_F(Sparks, EndOfSceneEmptiesThePoolsAndPlanesMayGoWithPuffsInside) {
    auto level = std::make_unique<Sprite>();
    Star* star = level->addChild(ObjectPool::instance().getObj<Star>({.scale = 1}));
    level->addChild(ObjectPool::instance().getObj<Dust>({.size = 1}));
    ObjectPool::instance().destroyAll<Star>();
    EXPECT_TRUE(star->destroyed());
    EXPECT_FALSE(AnimationClock::shared().contains(star));
    EXPECT_EQ(level->numChildren(), 1);  // the star is back in its pool
    level.reset();                       // the puff goes with its plane
    // If the clock still held the puff destroyed with its plane, this step would reach it.
    AnimationClock::shared().advanceTime(0.1);
    EXPECT_EQ(ObjectPool::instance().poolOf(typeid(Dust))->size(), 0u);
    EXPECT_NE(ObjectPool::instance().getObj<Dust>({.size = 1}), nullptr);  // made anew
}
