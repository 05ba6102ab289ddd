/*
 * Checks that Time::delay calls back once, after a time in seconds, and that clearDelay cancels by
 * key, a pair of owner pointer and name. The delays run on the shared engine timers, which the
 * tests move by hand in milliseconds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Timers.h"
#include "game/tools/utils/Time.h"

using game::Time;

namespace {

// Delays are static state, so those left by another test are dropped before the clock is set. It
// starts at 1000, so a delay of 0.5 s falls due at 1500.
struct Clock {
    int64_t now = 1000;
    Clock() {
        Time::clearAllDelays();
        engine::app::Timers::shared().update(now);
    }
    void advance(int64_t ms) { engine::app::Timers::shared().update(now += ms); }
};

}  // namespace

TEST(Time, DelaysCallOnceWithWhatTheyCaptured) {
    Clock clock;
    std::vector<std::string> calls;
    int tag = 0;
    std::string word = "late";
    Time::delay(
        {&tag, "a"}, [&calls, word] { calls.push_back(word); }, 1.0);
    word = "changed";  // the callback holds its own copy
    Time::delay(
        {&tag, "b"}, [&calls] { calls.push_back("early"); }, 0.5);
    clock.advance(499);
    EXPECT_TRUE(calls.empty());
    clock.advance(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"early"}));
    clock.advance(500);
    EXPECT_EQ(calls, (std::vector<std::string>{"early", "late"}));
    clock.advance(5000);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(Time::pending(), 0u);
}

TEST(Time, ClearDelayCancelsTheEarliestOfItsKey) {
    Clock clock;
    std::vector<int> fired;
    int owner = 0;
    Time::Key key{&owner, "emotion"};
    Time::delay(
        key, [&] { fired.push_back(1); }, 0.1);
    Time::delay(
        key, [&] { fired.push_back(2); }, 0.2);
    Time::delay(
        {&owner, "other"}, [&] { fired.push_back(3); }, 0.1);
    Time::clearDelay(key);  // the first of the two
    clock.advance(300);
    // The call due at 100 ms under this key is gone; the other key's call comes at 100 and the
    // remaining one at 200, hence 3 before 2.
    EXPECT_EQ(fired, (std::vector<int>{3, 2}));
    Time::clearDelay(key);  // after the call: nothing happens
    Time::clearDelay({nullptr, "never"});
    EXPECT_EQ(Time::pending(), 0u);
}
