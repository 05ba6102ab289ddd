/*
 * Plays timelines of tweens and calls by advancing the tween manager they were built on, then
 * compares property values and the log of callbacks. The timelines have no clock of their own
 * here: nothing moves until the manager is advanced, mostly through a helper that cuts a span into
 * equal steps. Covered are the order of entries, repeats, pause, stop and restart, kills through
 * the manager, and the destruction of a timeline, a target or the manager while the others remain.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Timeline.h"
#include "tests/anim/Props.h"

namespace engine::anim {
namespace {

using anim_test::Props;

class TimelineTest : public ::testing::Test {
protected:
    TweenManager tweens;
    Props p, q;
    std::vector<std::string> log;
    // The text is copied into the callback, but the log is reached through the fixture, which
    // outlives the timelines made in a test body.
    std::function<void()> note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
    // The small margin keeps rounding in the summed t from adding a step: play(0.6, 0.3) makes two
    // steps, not three. A span that is no multiple of step is rounded up to whole steps.
    void play(double seconds, double step = 0.25) {
        for (double t = 0; t < seconds - 1e-9; t += step) tweens.advanceTime(step);
    }
    // p.x: 0 to 100 in 1 s, a call, back to 0 in 1 s; q.x: to 10 from 0.5 s.
    void buildSequence(Timeline& line) {
        // Entries added with to and call go to the end of what is there, so the call falls at 1 s
        // and the way back runs from 1 s to 2 s. The q tween is placed at 0.5 s and ends at 1.5 s,
        // which leaves the duration at 2.
        line.to(p, 1,
                {.to = {{"x", 100}},
                 .ease = Ease::Linear,
                 .onStart = note("p out"),
                 .onComplete = note("p out done")})
            .call(note("call"))
            .to(p, 1, {.to = {{"x", 0}}, .ease = Ease::Linear, .onComplete = note("p back done")})
            .toAt(0.5, q, 1, {.to = {{"x", 10}}, .ease = Ease::Linear, .onStart = note("q")});
    }
};

// Ordered by time and not by when entries were added: q is added last but starts at 0.5 s, before
// p is done at 1 s.
const std::vector<std::string> SEQUENCE_ORDER = {"p out", "q", "p out done", "call", "p back done"};

TEST_F(TimelineTest, SequenceAndOffsetsPlayInOrder) {
    Timeline line(tweens);
    buildSequence(line);
    EXPECT_DOUBLE_EQ(line.duration(), 2);
    play(0.75);
    EXPECT_FLOAT_EQ(p.x, 75);
    EXPECT_FLOAT_EQ(q.x, 2.5f);
    play(0.75);
    EXPECT_FLOAT_EQ(p.x, 50);
    EXPECT_FLOAT_EQ(q.x, 10);
    play(1);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(log, SEQUENCE_ORDER);
    EXPECT_FALSE(line.isPlaying());
}

// A single step passes the whole line. p.x must end at 0 and not 100, so the two tweens of x have
// to be applied in their order in time.
TEST_F(TimelineTest, OneLongStepKeepsTheOrder) {
    Timeline line(tweens);
    buildSequence(line);
    tweens.advanceTime(5);
    EXPECT_EQ(log, SEQUENCE_ORDER);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(q.x, 10);
}

// A repeat count of 2 means two runs after the first, so the end call is logged three times. Time
// left over at the end of a run carries into the next: 0.6 s is 0.1 s into a run of 0.5 s, which
// gives 20.
TEST_F(TimelineTest, RepeatsReplayTheSameMotion) {
    Timeline line(tweens);
    line.to(p, 0.5, {.to = {{"x", 100}}, .ease = Ease::Linear}).call(note("end")).setRepeat(2);
    play(0.6, 0.3);
    EXPECT_FLOAT_EQ(p.x, 20);  // 0.1 s into the second run, from 0 again
    play(3, 0.3);
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(p.x, 100);
    EXPECT_FALSE(line.isPlaying());
}

TEST_F(TimelineTest, RepeatForeverNeverEnds) {
    Timeline line(tweens);
    line.to(p, 0.5, {.to = {{"x", 100}}}).call(note("end")).setRepeat(Timeline::FOREVER);
    play(50);
    EXPECT_EQ(log.size(), 100u);
    EXPECT_TRUE(line.isPlaying());
}

TEST_F(TimelineTest, PauseHoldsAndResumeGoesOn) {
    Timeline line(tweens);
    line.to(p, 1, {.to = {{"x", 100}}, .ease = Ease::Linear});
    play(0.25);
    line.pause();
    play(1);
    EXPECT_FLOAT_EQ(p.x, 25);
    line.resume();
    play(0.25);
    EXPECT_FLOAT_EQ(p.x, 50);
}

TEST_F(TimelineTest, RestartReplaysFromTheBeginning) {
    Timeline line(tweens);
    line.to(p, 1, {.to = {{"x", 100}}, .ease = Ease::Linear}).call(note("end"));
    play(0.75);
    // The first run was dropped at 0.75 s, before its end call, so the log holds one entry once
    // the second run is through.
    line.restart();
    play(0.25);
    EXPECT_FLOAT_EQ(p.x, 25);
    play(1);
    EXPECT_EQ(log.size(), 1u);
    line.restart();  // a finished timeline plays again too
    play(1);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(TimelineTest, ALoopMayRestartItselfFromItsLastCall) {
    Timeline line(tweens);
    // A run takes 1 s, half of it delay, so the calls come at 1 s and 2 s. At 2.75 s the third run
    // has spent its 0.5 s of delay and 0.25 s of its 0.5 s of motion, which gives 50.
    line.to(p, 0.5, {.to = {{"x", 100}}, .delay = 0.5, .ease = Ease::Linear}).call([&] {
        p.x = 0;
        log.push_back("again");
        line.restart();
    });
    play(2.75);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_FLOAT_EQ(p.x, 50);  // 0.75 s into the third run, from 0 again
}

TEST_F(TimelineTest, StopHaltsUntilRestartAndClearEmptiesIt) {
    Timeline line(tweens);
    line.to(p, 1, {.to = {{"x", 100}}, .ease = Ease::Linear});
    play(0.5);
    line.stop();
    // Resume undoes a pause but not a stop, so x stays at 50 for the next second.
    line.resume();
    play(1);
    EXPECT_FLOAT_EQ(p.x, 50);
    line.restart();
    play(0.25);
    EXPECT_FLOAT_EQ(p.x, 25);  // from the start values read the first time
    line.clear();
    line.restart();
    play(1);
    EXPECT_FLOAT_EQ(p.x, 25);
    EXPECT_EQ(line.duration(), 0);
    // A cleared timeline takes new entries and plays them without another restart.
    line.to(p, 1, {.to = {{"x", -100}}, .ease = Ease::Linear});
    play(1);
    EXPECT_FLOAT_EQ(p.x, -100);
}

TEST_F(TimelineTest, KillingATweenOfItsTargetsStopsTheTimeline) {
    struct Case {
        const char* what;
        std::function<void(TweenManager&, Props&, Props&)> kill;
        bool stopped;
    };
    // The y tween has not begun when it is killed at 0.5 s, but it belongs to the timeline, so the
    // whole timeline stops with x at 50.
    const Case cases[] = {
        {"kill the object", [](auto& m, auto& a, auto&) { m.killTweensOf(a); }, true},
        {"kill its property", [](auto& m, auto& a, auto&) { m.killTweensOf(a, "y"); }, true},
        {"kill another property", [](auto& m, auto& a, auto&) { m.killTweensOf(a, "alpha"); },
         false},
        {"kill another object", [](auto& m, auto&, auto& b) { m.killTweensOf(b); }, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        TweenManager manager;
        Props a, b;
        Timeline line(manager);
        line.to(a, 1, {.to = {{"x", 100}}, .ease = Ease::Linear})
            .to(a, 1, {.to = {{"y", 100}}, .ease = Ease::Linear});
        manager.advanceTime(0.5);
        test.kill(manager, a, b);
        // This brings the time to 1.5 s of a 2 s timeline, so a line that is no longer playing was
        // stopped by the kill and did not simply finish.
        manager.advanceTime(1);
        EXPECT_EQ(line.isPlaying(), !test.stopped);
        EXPECT_FLOAT_EQ(a.x, test.stopped ? 50 : 100);
    }
}

// Destroyed timelines and targets are never touched again; the sanitizer
// build checks that nothing freed is read.
TEST_F(TimelineTest, TimelineDestroyedByItsOwnCallIsSafe) {
    auto line = std::make_unique<Timeline>(tweens);
    line->to(p, 0.5, {.to = {{"x", 100}}})
        .call([&] { line.reset(); })
        .call(note("after destruction"))
        .to(p, 0.5, {.to = {{"x", 0}}});
    Timeline other(tweens);
    other.to(q, 2, {.to = {{"x", 10}}});
    play(2);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(p.x, 100);
    EXPECT_EQ(q.x, 10);
}

TEST_F(TimelineTest, DestroyedTargetIsSkippedAndTheRestPlaysOn) {
    auto gone = std::make_unique<Props>();
    Timeline line(tweens);
    // The target is destroyed just before its own tween is due. In the second run this callback
    // resets a pointer that is already empty, which does nothing.
    line.to(p, 0.5, {.to = {{"x", 100}}, .onComplete = [&] { gone.reset(); }})
        .to(*gone, 0.5, {.to = {{"x", 100}}, .onStart = note("gone started")})
        .call(note("end"))
        .setRepeat(1);
    play(2);
    EXPECT_EQ(log, (std::vector<std::string>{"end", "end"}));
}

TEST(Timeline, OutlivingItsManagerIsSafe) {
    Props p;
    auto manager = std::make_unique<TweenManager>();
    Timeline line(*manager);
    line.to(p, 1, {.to = {{"x", 1}}});
    manager->advanceTime(0.5);
    // From here on the timeline has no manager, so restart, clear and its destructor at the end of
    // the test must all cope without one.
    manager.reset();
    line.restart();
    line.clear();
}

}  // namespace
}  // namespace engine::anim
