/*
 * Checks a process-wide notice that the rendering context was lost: who hears it, in what order,
 * and when a subscription ends. The second test feeds a made-up device reset event to a runtime
 * with a hidden window and looks at the order of the callbacks.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/app/ContextNotice.h"
#include "engine/app/Runtime.h"

using engine::app::ContextNotice;

TEST(ContextNotice, ReachesLiveSubscriptionsInOrderAndEndsThemWhenTheyGo) {
    std::vector<std::string> heard;
    // Declared ahead of the first callback, which needs it in order to end a subscription that is
    // filled in later.
    std::optional<ContextNotice::Subscription> second;
    auto first = ContextNotice::subscribe([&] {
        heard.push_back("first");
        second.reset();  // ends a later subscription from inside the notice
    });
    second = ContextNotice::subscribe([&] { heard.push_back("second"); });
    auto moved = ContextNotice::subscribe([&] { heard.push_back("moved"); });
    // Moving hands the subscription over: the callback is still heard once, and assigning an empty
    // subscription to the new holder ends it.
    ContextNotice::Subscription kept = std::move(moved);
    ContextNotice::raise();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "moved"}));
    kept = {};
    heard.clear();
    ContextNotice::raise();
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
}

TEST(ContextNotice, TheRuntimeRaisesItAfterItsOwnHandler) {
    engine::app::Runtime runtime({.width = 64, .height = 64, .hidden = true});
    ASSERT_TRUE(runtime.ok()) << runtime.error();
    std::vector<std::string> order;
    runtime.onContextLost = [&] { order.push_back("handler"); };
    auto subscription = ContextNotice::subscribe([&] { order.push_back("notice"); });
    SDL_Event reset{};
    reset.type = SDL_RENDER_DEVICE_RESET;
    runtime.handleEvent(reset);
    EXPECT_EQ(order, (std::vector<std::string>{"handler", "notice"}));
}
