/*
 * Checks timers and the queue of posted calls without a real clock: the tests pass the time in
 * milliseconds to update and call drain by hand. Callbacks write to locals, which show what ran
 * and in which order. Work added by a running callback waits for the next update or drain.
 */
#include <gtest/gtest.h>

#include "engine/app/MainQueue.h"
#include "engine/app/Timers.h"

using engine::app::MainQueue;
using engine::app::Timers;

TEST(Timers, OneShotsAndIntervalsFireInDueOrderAndCancel) {
    Timers timers;
    // Delays count from the last update, so the timers below fall due at 1050, 1010, 1020 and
    // 1030.
    timers.update(1000);
    std::vector<std::string> fired;
    timers.setTimeout(50, [&] { fired.push_back("late"); });
    timers.setTimeout(10, [&] { fired.push_back("early"); });
    Timers::Id tick = timers.setInterval(20, [&] { fired.push_back("tick"); });
    Timers::Id never = timers.setTimeout(30, [&] { fired.push_back("never"); });
    timers.cancel(never);

    timers.update(1005);
    EXPECT_TRUE(fired.empty());
    timers.update(1020);
    EXPECT_EQ(fired, (std::vector<std::string>{"early", "tick"}));
    fired.clear();
    timers.update(1100);  // the interval fires once per update, then skips what it missed
    // The tick was next due at 1040, before late at 1050. Its turns at 1060, 1080 and 1100 are
    // skipped.
    EXPECT_EQ(fired, (std::vector<std::string>{"tick", "late"}));
    EXPECT_TRUE(timers.pending(tick));
    timers.cancel(tick);
    timers.cancel(tick);  // twice is harmless
    fired.clear();
    timers.update(2000);
    EXPECT_TRUE(fired.empty());
}

TEST(Timers, CallbacksMayCancelOrAddTimers) {
    Timers timers;
    timers.update(0);
    int second = 0, added = 0;
    // Declared first and captured by reference, because the id is known only after the callback
    // that cancels it has been made.
    Timers::Id b = 0;
    timers.setTimeout(10, [&] {
        timers.cancel(b);
        timers.setTimeout(0, [&] { ++added; });
    });
    b = timers.setTimeout(10, [&] { ++second; });
    timers.update(10);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(added, 0);  // added during the update: the next one runs it
    timers.update(11);
    EXPECT_EQ(added, 1);
}

TEST(MainQueue, RunsPostedCallsInOrderAndDefersCallsPostedWhileDraining) {
    MainQueue queue;
    std::vector<int> order;
    queue.post([&] {
        order.push_back(1);
        queue.post([&] { order.push_back(3); });
    });
    queue.post([&] { order.push_back(2); });
    EXPECT_EQ(queue.drain(), 2);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(queue.drain(), 1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(queue.empty());
}

TEST(Timers, AnIdFromAnotherInstanceCancelsNothing) {
    Timers first, second;
    // Both timers are the first of their instance, so ids counted separately in each would be
    // equal and the cancel would hit the wrong timer.
    Timers::Id stale = first.setTimeout(10, [] {});
    bool fired = false;
    second.setTimeout(10, [&] { fired = true; });
    second.cancel(stale);
    second.update(10);
    EXPECT_TRUE(fired);
}
