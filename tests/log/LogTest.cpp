/*
 * Captures standard error around three log calls and compares the whole output, tags and line ends
 * included.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/log/Log.h"

TEST(Log, WritesOneTaggedLinePerCallToStandardError) {
    testing::internal::CaptureStderr();
    engine::log("assets", "broken picture: a.png");
    std::string_view part = "cannot start xdg-open and more";
    // The first 21 characters end right after xdg-open, with more text behind them.
    engine::log("browser", part.substr(0, 21));  // views need not end in a NUL
    engine::logLine("store prefs: cannot open");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[assets] broken picture: a.png\n[browser] cannot start xdg-open\n"
              "store prefs: cannot open\n");
}
