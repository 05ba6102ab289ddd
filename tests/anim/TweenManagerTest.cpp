/*
 * Drives a tween manager by hand and checks the values it writes, the callbacks it makes and the
 * tweens it still holds. Tweens that share a property of an object compete for it: the newer one
 * takes that property over, and a tween left with no property ends without completing. The later
 * tests change the set of tweens from inside callbacks and destroy targets before and during a
 * pass. One test uses the shared manager beside the shared animation clock to show that they are
 * independent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/AnimationClock.h"
#include "engine/anim/TweenManager.h"
#include "tests/anim/Props.h"

namespace engine::anim {
namespace {

using anim_test::Props;
using anim_test::SetterSprite;

class TweenManagerTest : public ::testing::Test {
protected:
    TweenManager tweens;
    Props p, q;
    std::vector<std::string> log;
    std::function<void()> note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
};

// Halfway, quadratic out gives 1 - 0.5 * 0.5 = 0.75, so x is at 75 and alpha, falling from 1, is
// at 0.25. The next step goes past the end, and the end values must then match exactly.
TEST_F(TweenManagerTest, DefaultEaseIsQuadraticOutAndEndValuesAreExact) {
    tweens.to(p, 2, {.to = {{"x", 100}, {"alpha", 0}}});
    tweens.advanceTime(1);
    EXPECT_FLOAT_EQ(p.x, 75);
    EXPECT_FLOAT_EQ(p.alpha, 0.25f);
    tweens.advanceTime(1.5);
    EXPECT_EQ(p.x, 100);
    EXPECT_EQ(p.alpha, 0);
    EXPECT_FALSE(tweens.isTweening(p));
    EXPECT_EQ(tweens.size(), 0u);
}

TEST_F(TweenManagerTest, DelayStartValuesAndCallbacks) {
    std::vector<float> completedAt;
    tweens.to(p, 1,
              {.to = {{"x", 100}},
               .delay = 0.5,
               .ease = Ease::Linear,
               .onStart = note("start"),
               .onUpdate = note("update"),
               .onComplete = [&] { completedAt.push_back(p.x); }});
    p.x = 50;  // start values are read when the delay ends
    tweens.advanceTime(0.25);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(p.x, 50);
    // This step covers the last 0.25 s of the delay and the first 0.25 s of motion. Starting from
    // the 50 set above, x is 50 + 0.25 * 50 = 62.5.
    tweens.advanceTime(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "update"}));
    EXPECT_FLOAT_EQ(p.x, 62.5f);
    // The step that finishes the tween still reports an update. The end value is written before
    // onComplete, which therefore sees 100, and the step after it calls nothing more.
    tweens.advanceTime(1);
    tweens.advanceTime(1);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "update", "update"}));
    EXPECT_EQ(completedAt, std::vector<float>{100});
}

TEST_F(TweenManagerTest, ZeroOrBadDurationFinishesOnTheFirstAdvance) {
    tweens.to(p, -3, {.to = {{"x", 7}}, .onStart = note("start"), .onComplete = note("done")});
    // A step that is not a number is ignored as a whole. It does not even finish a tween that has
    // no time left to run, while the zero step below does.
    tweens.advanceTime(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(p.x, 0);
    tweens.advanceTime(0);
    EXPECT_EQ(p.x, 7);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "done"}));
}

TEST_F(TweenManagerTest, TweensPlainFieldsAndSetters) {
    struct Belt : Tweenable {
        float speed = 0;
        Belt() { exposeFloat("speed", &speed); }
    } belt;
    SetterSprite sprite;
    tweens.to(belt, 1, {.to = {{"speed", 400}}, .ease = Ease::Linear});
    tweens.to(sprite, 1, {.to = {{"rotation", 0.5}}, .ease = Ease::Linear});
    tweens.advanceTime(0.5);
    tweens.advanceTime(0.5);
    EXPECT_EQ(belt.speed, 400);
    EXPECT_FLOAT_EQ(sprite.rotation(), 0.5f);
    // One write for each of the two advances: reading the start value does not go through the
    // setter.
    EXPECT_EQ(sprite.writes, 2);
}

TEST_F(TweenManagerTest, TypedPropertiesAreTheirNamesOnEveryPath) {
    struct Belt : Tweenable {
        float speed = 0;
        Belt() { exposeFloat(Prop::speed, &speed); }
    } belt;
    SetterSprite sprite;  // reaches "rotation" only through its by-name accessor
    // A typed field, a typed property found by name on a plain field and
    // through an overridden accessor, and a typed tween taking over a named one.
    tweens.to(belt, 1, {.to = {{"speed", 100}}, .onComplete = note("named speed")});
    tweens.to(p, 1, {.to = {{Prop::x, 40}, {"y", 20}}, .ease = Ease::Linear});
    tweens.to(sprite, 1, {.to = {{Prop::rotation, 0.5}}, .ease = Ease::Linear});
    tweens.advanceTime(0.5);
    tweens.to(belt, 1, {.to = {{Prop::speed, 400}}, .ease = Ease::Linear});
    // Read before the next advance, this is the value the new tween starts from, whatever the
    // default ease of the first tween made of it.
    const float from = belt.speed;
    tweens.advanceTime(0.5);
    EXPECT_FLOAT_EQ(p.x, 40);
    EXPECT_FLOAT_EQ(sprite.rotation(), 0.5f);
    EXPECT_FLOAT_EQ(belt.speed, from + (400 - from) / 2);
    tweens.advanceTime(0.5);
    EXPECT_EQ(belt.speed, 400);
    EXPECT_TRUE(log.empty());  // the named speed tween lost its only property

    // Killing by the typed property stops a tween that named it.
    tweens.to(p, 1, {.to = {{"x", 0}}, .ease = Ease::Linear, .onComplete = note("x")});
    // Half of the way from 40 to 0 leaves x at 20, where the kill must hold it.
    tweens.advanceTime(0.5);
    tweens.killTweensOf(p, Prop::x);
    tweens.advanceTime(1);
    EXPECT_FLOAT_EQ(p.x, 20);
    EXPECT_TRUE(log.empty());
    // Caught by hand because the message is checked as well as the type of the exception.
    try {
        tweens.to(p, 1, {.to = {{Prop::pivotX, 1}}});
        ADD_FAILURE() << "a missing typed property was accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "no tweenable property 'pivotX'");
    }
}

TEST_F(TweenManagerTest, UnknownPropertyIsRefused) {
    // x alone would be accepted, so this also checks that one bad name refuses the whole tween and
    // leaves nothing half made in the manager.
    EXPECT_THROW(tweens.to(p, 1, {.to = {{"x", 1}, {"width", 1}}}), std::invalid_argument);
    EXPECT_EQ(tweens.size(), 0u);
}

TEST_F(TweenManagerTest, StartingTweenTakesOverOnlyItsPropertiesFromTheRunningOne) {
    tweens.to(p, 2,
              {.to = {{"x", 100}, {"y", 100}}, .ease = Ease::Linear, .onComplete = note("xy")});
    tweens.advanceTime(0.5);
    // By now the first tween has taken x and y to 25. It loses x here but keeps y, which is at 50
    // after 1 s of its 2 s.
    tweens.to(p, 1, {.to = {{"x", 0}}, .ease = Ease::Linear});
    tweens.advanceTime(0.5);
    EXPECT_FLOAT_EQ(p.x, 12.5f);  // from 25, where it was when the second was made
    EXPECT_FLOAT_EQ(p.y, 50);
    tweens.advanceTime(1.5);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 100);  // the first tween ran on for y and completed
    EXPECT_EQ(log, std::vector<std::string>{"xy"});
}

// Being replaced is not the same as finishing: onComplete stays silent for a tween whose last
// property was taken.
TEST_F(TweenManagerTest, TweenLosingEveryPropertyEndsWithoutCompleting) {
    tweens.to(p, 2, {.to = {{"x", 100}}, .onComplete = note("first")});
    tweens.advanceTime(0.5);
    tweens.to(p, 1, {.to = {{"x", 0}}, .onComplete = note("second")});
    tweens.advanceTime(3);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(log, std::vector<std::string>{"second"});
}

// The first tween has lost x before any advance, so not even its onStart is called.
TEST_F(TweenManagerTest, OfTweensStartingTogetherTheOneMadeLastWins) {
    tweens.to(p, 1, {.to = {{"x", 100}}, .onStart = note("first")});
    tweens.to(p, 1, {.to = {{"x", -100}}, .onComplete = note("second")});
    tweens.advanceTime(0.5);
    tweens.advanceTime(0.5);
    EXPECT_EQ(p.x, -100);
    EXPECT_EQ(log, std::vector<std::string>{"second"});
}

// The delayed tween claims alpha when its delay ends, not when it is made. The running one can
// therefore reach 0 at 1 s, and the second then rises from that 0 to 0.5 halfway through.
TEST_F(TweenManagerTest, DelayedTweenLeavesTheRunningOneAloneUntilItStarts) {
    tweens.to(p, 1, {.to = {{"alpha", 0}}, .ease = Ease::Linear});
    tweens.to(p, 1, {.to = {{"alpha", 1}}, .delay = 1, .ease = Ease::Linear});
    tweens.advanceTime(0.5);
    EXPECT_FLOAT_EQ(p.alpha, 0.5f);
    tweens.advanceTime(0.5);
    EXPECT_EQ(p.alpha, 0);
    tweens.advanceTime(0.5);
    EXPECT_FLOAT_EQ(p.alpha, 0.5f);
}

TEST_F(TweenManagerTest, KillTweensOfAnObjectStopsAllOfItsTweensOnly) {
    tweens.to(p, 1, {.to = {{"x", 100}}, .onComplete = note("p")});
    // A tween still waiting out its delay is killed as well: it must not start later, and alpha
    // stays at 1.
    tweens.to(p, 1, {.to = {{"alpha", 0}}, .delay = 1, .onStart = note("p delayed")});
    tweens.to(q, 1, {.to = {{"x", 100}}, .onComplete = note("q")});
    tweens.advanceTime(0.5);
    const float frozen = p.x;
    tweens.killTweensOf(p);
    EXPECT_FALSE(tweens.isTweening(p));
    EXPECT_TRUE(tweens.isTweening(q));
    tweens.advanceTime(3);
    EXPECT_EQ(p.x, frozen);
    EXPECT_EQ(p.alpha, 1);
    EXPECT_EQ(q.x, 100);
    EXPECT_EQ(log, std::vector<std::string>{"q"});
}

TEST_F(TweenManagerTest, KillOneProperyLetsTheOthersOfTheObjectRunOn) {
    tweens.to(p, 1, {.to = {{"x", 100}, {"y", 100}}, .onComplete = note("xy")});
    // This tween takes x away from the first one, so killing x below leaves it with nothing and it
    // ends silently. The first still has y and completes.
    tweens.to(p, 1, {.to = {{"x", 100}}, .onComplete = note("x only")});
    tweens.to(p, 1, {.to = {{"alpha", 0}}, .onComplete = note("alpha")});
    tweens.advanceTime(0.5);
    const float frozen = p.x;
    tweens.killTweensOf(p, "x");
    tweens.advanceTime(1);
    EXPECT_EQ(p.x, frozen);
    EXPECT_EQ(p.y, 100);
    EXPECT_EQ(p.alpha, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"xy", "alpha"}));
}

TEST_F(TweenManagerTest, CallbacksMayKillAndStartTweens) {
    struct Case {
        const char* what;
        // Given the manager, the two targets and where to log; returns nothing.
        std::function<void(TweenManager&, Props&, Props&, std::vector<std::string>&)> setUp;
        float px, qx;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {"update kills a tween later in the same pass",
         [](auto& m, auto& a, auto& b, auto& log) {
             // Tweens are advanced in the order they were made, so this update runs before the
             // other tween has had its first turn, and b must stay at 0 without an update.
             m.to(a, 1, {.to = {{"x", 100}}, .onUpdate = [&] { m.killTweensOf(b); }});
             m.to(b, 1, {.to = {{"x", 100}}, .onUpdate = [&] { log.push_back("b moved"); }});
         },
         100,
         0,
         {}},
        {"update kills its own tween",
         [](auto& m, auto& a, auto&, auto& log) {
             // The update comes after the values are written: the first frame of 0.5 s takes x to
             // 50, and the kill freezes it there without a completion.
             m.to(a, 1,
                  {.to = {{"x", 100}},
                   .ease = Ease::Linear,
                   .onUpdate = [&] { m.killTweensOf(a); },
                   .onComplete = [&] { log.push_back("done"); }});
         },
         50,
         0,
         {}},
        {"start kills its own tween before it moves anything",
         [](auto& m, auto& a, auto&, auto&) {
             // onStart comes before the first write, so a kill at that point leaves x at 0.
             m.to(a, 1, {.to = {{"x", 100}}, .onStart = [&] { m.killTweensOf(a, "x"); }});
         },
         0,
         0,
         {}},
        {"complete starts the way back on the same property",
         [](auto& m, auto& a, auto&, auto& log) {
             // The finished tween must not get in the way of its successor: a new tween of the
             // same property, made inside onComplete, has to run its full course to 10.
             m.to(a, 0.5, {.to = {{"x", 100}}, .onComplete = [&] {
                               m.to(a, 0.5, {.to = {{"x", 10}}, .onComplete = [&] {
                                                 log.push_back("back");
                                             }});
                           }});
         },
         10,
         0,
         {"back"}},
        {"complete kills everything and starts a tween on another object",
         [](auto& m, auto& a, auto& b, auto&) {
             m.to(a, 0.5, {.to = {{"x", 100}}, .onComplete = [&] {
                               m.killTweensOf(a);
                               m.killTweensOf(b);
                               m.to(b, 0.5, {.to = {{"x", 20}}});
                           }});
             // This tween would need 5 s and the frames add up to 2 s, so the empty manager at the
             // end shows that it was killed and did not run out.
             m.to(b, 5, {.to = {{"x", -100}}});
         },
         100,
         20,
         {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Each case gets its own manager and objects, so tweens from one case cannot reach into
        // the next.
        TweenManager manager;
        Props a, b;
        std::vector<std::string> events;
        test.setUp(manager, a, b, events);
        for (int frame = 0; frame < 4; ++frame) manager.advanceTime(0.5);
        EXPECT_FLOAT_EQ(a.x, test.px);
        EXPECT_FLOAT_EQ(b.x, test.qx);
        EXPECT_EQ(events, test.log);
        EXPECT_EQ(manager.size(), 0u);
    }
}

// The game's frame loop drives the shared clock and the shared tweens; a
// purge of the clock at the end of a level must leave the fades running.
TEST(TweenManagerShared, PurgeOfTheAnimationClockLeavesTweensRunning) {
    struct Spinner : IAnimatable {
        double time = 0;
        void advanceTime(double seconds) override { time += seconds; }
    } spinner;
    Props cover;
    AnimationClock& clock = AnimationClock::shared();
    TweenManager& tweens = TweenManager::shared();
    clock.add(&spinner);
    tweens.to(cover, 1, {.to = {{"alpha", 0}}, .ease = Ease::Linear});
    const auto frame = [&] {
        clock.advanceTime(0.25);
        tweens.advanceTime(0.25);
    };
    frame();
    // The spinner has had a single frame and keeps its 0.25 s, while the tween goes on to 0.5 s of
    // its 1 s.
    clock.purge();
    frame();
    EXPECT_DOUBLE_EQ(spinner.time, 0.25);
    EXPECT_FLOAT_EQ(cover.alpha, 0.5f);
    EXPECT_TRUE(tweens.isTweening(cover));
    // The shared manager outlives this test, and the tween is only half done, so it is taken off
    // to leave nothing behind for other tests.
    tweens.killTweensOf(cover);
}

// A tween of a destroyed target is dropped without touching it or calling
// its callbacks; the sanitizer build checks that nothing freed is read.
TEST_F(TweenManagerTest, DestroyedTargetsAreNeverTouched) {
    auto gone = std::make_unique<Props>();
    auto goneInPass = std::make_unique<SetterSprite>();
    auto selfDestroying = std::make_unique<SetterSprite>();
    tweens.to(*gone, 1, {.to = {{"x", 1}}, .onUpdate = note("gone moved")});
    // Made before the tween of goneInPass, so its update destroys that target earlier in the same
    // pass. On the second advance the pointer is already empty and the reset does nothing.
    tweens.to(p, 1, {.to = {{"x", 1}}, .onUpdate = [&] { goneInPass.reset(); }});
    tweens.to(*goneInPass, 1, {.to = {{"rotation", 1}}, .onUpdate = note("in pass moved")});
    tweens.to(*selfDestroying, 1,
              {.to = {{"rotation", 1}},
               .onStart = [&] { selfDestroying.reset(); },
               .onComplete = note("self completed")});
    gone.reset();
    tweens.advanceTime(0.5);
    tweens.advanceTime(1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(p.x, 1);
    EXPECT_EQ(tweens.size(), 0u);
}

}  // namespace
}  // namespace engine::anim
