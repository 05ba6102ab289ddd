#include <gtest/gtest.h>

#include "engine/app/Timers.h"
#include "game/tools/utils/Time.h"

using game::Time;

namespace {

struct Clock {
    int64_t now = 1000;
    Clock() {
        Time::clearAllDelays();
        engine::app::Timers::shared().update(now);
    }
    void advance(int64_t ms) { engine::app::Timers::shared().update(now += ms); }
};

}  // namespace

TEST(Time, DelaysCallOnceWithTheirExtraArgumentsAsOneList) {
    Clock clock;
    std::vector<Time::Args> calls;
    auto record = [&](const Time::Args& args) { calls.push_back(args); };
    int tag = 0;
    Time::delay({&tag, "a"}, record, 1.0, {true});
    Time::delay({&tag, "b"}, record, 0.5);
    clock.advance(499);
    EXPECT_TRUE(calls.empty());
    clock.advance(1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].empty());  // no extra arguments: called with nothing
    clock.advance(500);
    ASSERT_EQ(calls.size(), 2u);
    ASSERT_EQ(calls[1].size(), 1u);
    EXPECT_TRUE(std::any_cast<bool>(calls[1][0]));
    clock.advance(5000);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(Time::pending(), 0u);
}

TEST(Time, ClearDelayCancelsTheEarliestOfItsKey) {
    Clock clock;
    std::vector<int> fired;
    int owner = 0;
    Time::Key key{&owner, "emotion"};
    Time::delay(key, [&](const Time::Args&) { fired.push_back(1); }, 0.1);
    Time::delay(key, [&](const Time::Args&) { fired.push_back(2); }, 0.2);
    Time::delay({&owner, "other"}, [&](const Time::Args&) { fired.push_back(3); }, 0.1);
    Time::clearDelay(key);  // the first of the two
    clock.advance(300);
    EXPECT_EQ(fired, (std::vector<int>{3, 2}));
    Time::clearDelay(key);  // after the call: nothing happens
    Time::clearDelay({nullptr, "never"});
    EXPECT_EQ(Time::pending(), 0u);
}
