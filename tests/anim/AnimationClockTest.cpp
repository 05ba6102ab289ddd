/*
 * Checks the order in which an animation clock advances its objects and what happens when objects
 * join, leave or are destroyed, also in the middle of a pass. Probes write their names to a shared
 * log before they run an optional action, so the log shows who was called and in what order even
 * when that action removes or destroys a probe. The action is how a test changes the clock from
 * inside its own pass.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimationClock.h"

namespace engine::anim {
namespace {

// Logs its advances and runs an optional action inside each one.
class Probe : public IAnimatable {
public:
    Probe(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    void advanceTime(double seconds) override {
        total += seconds;
        log_.push_back(name_);
        if (onAdvance) onAdvance();
    }
    double total = 0;
    std::function<void()> onAdvance;

private:
    std::string name_;
    std::vector<std::string>& log_;
};

// Member order matters: the probes keep a reference to log, so it must be built before them. They
// are also destroyed before the clock, possibly while still registered with it.
struct Rig {
    std::vector<std::string> log;
    AnimationClock clock;
    Probe a{"a", log}, b{"b", log}, c{"c", log};
};

class AnimationClockTest : public ::testing::Test, protected Rig {};

TEST_F(AnimationClockTest, AdvancesInAddOrderOnceEvenWhenAddedTwice) {
    clock.add(&b);
    clock.add(&a);
    clock.add(&b);
    clock.advanceTime(0.25);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
    EXPECT_DOUBLE_EQ(b.total, 0.25);
    EXPECT_EQ(clock.size(), 2u);
}

TEST_F(AnimationClockTest, RemoveAndPurgeTakeObjectsOff) {
    clock.add(&a);
    clock.add(&b);
    clock.remove(&a);
    clock.advanceTime(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));
    clock.purge();
    clock.advanceTime(0.1);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(clock.size(), 0u);
    clock.add(&a);  // a purged clock takes objects again
    clock.advanceTime(0.1);
    EXPECT_EQ(log.back(), "a");
}

TEST_F(AnimationClockTest, ChangesDuringAnAdvance) {
    struct Case {
        const char* what;
        std::function<void(Rig&)> during;  // run inside a's advance
        std::vector<std::string> firstPass, secondPass;
    };
    const Case cases[] = {
        {"a removes itself", [](auto& t) { t.clock.remove(&t.a); }, {"a", "b", "c"}, {"b", "c"}},
        {"a removes the next one", [](auto& t) { t.clock.remove(&t.b); }, {"a", "c"}, {"a", "c"}},
        {"removed and added again waits for the next pass",
         [](auto& t) {
             // b has not had its turn yet in this pass, so taking it off and adding it again puts
             // it behind c and costs it this turn: a, c now, then a, c, b.
             t.clock.remove(&t.b);
             t.clock.add(&t.b);
         },
         {"a", "c"},
         {"a", "c", "b"}},
        {"purge stops the pass", [](auto& t) { t.clock.purge(); }, {"a"}, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Rig fresh;
        fresh.clock.add(&fresh.a);
        fresh.clock.add(&fresh.b);
        fresh.clock.add(&fresh.c);
        // The action must run in the first pass alone. If b were removed and added again in the
        // second pass too, it would miss that one as well and a, c, b could not appear.
        bool once = true;
        fresh.a.onAdvance = [&] {
            if (std::exchange(once, false)) test.during(fresh);
        };
        fresh.clock.advanceTime(0.1);
        EXPECT_EQ(fresh.log, test.firstPass);
        fresh.log.clear();
        fresh.clock.advanceTime(0.1);
        EXPECT_EQ(fresh.log, test.secondPass);
    }
}

TEST_F(AnimationClockTest, AnObjectAddedDuringAnAdvanceStartsOnTheNextOne) {
    clock.add(&a);
    // This runs in the second pass too, when b is already registered, and b still shows up just
    // once in the log.
    a.onAdvance = [&] { clock.add(&b); };
    clock.advanceTime(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    clock.advanceTime(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a", "b"}));
}

// Destroyed objects leave the clock on their own; the sanitizer build checks
// that nothing freed is called.
TEST_F(AnimationClockTest, ObjectsDestroyedWhileRegisteredAreNeverCalled) {
    auto doomed = std::make_unique<Probe>("doomed", log);
    auto selfDeleting = std::make_unique<Probe>("self", log);
    clock.add(&a);
    clock.add(doomed.get());
    clock.add(selfDeleting.get());
    clock.add(&b);
    // a was added first, so doomed is gone before the same pass gets to it and its name must not
    // be logged.
    a.onAdvance = [&] { doomed.reset(); };
    selfDeleting->onAdvance = [&] { selfDeleting.reset(); };
    clock.advanceTime(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "self", "b"}));
    log.clear();
    clock.advanceTime(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(clock.size(), 2u);
}

TEST(AnimationClock, ObjectsOutliveTheirClockSafely) {
    std::vector<std::string> log;
    Probe probe("p", log);
    {
        AnimationClock clock;
        clock.add(&probe);
    }
    AnimationClock other;
    other.add(&probe);
    EXPECT_TRUE(other.contains(&probe));
}

TEST_F(AnimationClockTest, IgnoresBadStepsAndNestedAdvances) {
    clock.add(&a);
    clock.advanceTime(-1);
    clock.advanceTime(std::numeric_limits<double>::quiet_NaN());
    clock.advanceTime(std::numeric_limits<double>::infinity());
    EXPECT_TRUE(log.empty());
    // If the nested step were carried out, a would gain more than 0.5 and its action would call
    // itself again without end.
    a.onAdvance = [&] { clock.advanceTime(5); };
    clock.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(a.total, 0.5);
}

}  // namespace
}  // namespace engine::anim
