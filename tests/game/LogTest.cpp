/*
 * Pins down the text of the debug log and what the analytics facade passes on. Lines swaps the
 * shared debug sink for one that stores each line, and RecordedEvents gathers the events a tracker
 * gets. Both work through shared state, so a test creates them before the calls it wants to
 * observe.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/TazuAnalytics.h"
#include "game/log.h"
#include "tests/game/RecordedEvents.h"

namespace {

// Collects the debug lines written while it lives.
struct Lines {
    std::vector<std::string> lines;
    std::function<void(const std::string&)> saved;
    Lines() : saved(game::debugSink()) {
        // The sink captures this, so it must not outlive the object; the destructor puts the saved
        // sink back.
        game::debugSink() = [this](const std::string& l) { lines.push_back(l); };
    }
    ~Lines() { game::debugSink() = saved; }
};

}  // namespace

TEST(Log, TrueArgumentsTakeABlankFalseOnesDoNot) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Lines out;
    game::log();
    game::log("resume");
    // The zero is printed without a blank after it, so it runs into the next argument: "a 0b ".
    game::log("a", 0, "b");
    game::log("GA view", "Map", nullptr);
    game::log(false, true, nan, "", 2.5, -3, std::optional<std::string>{});
    EXPECT_EQ(out.lines, (std::vector<std::string>{
                             "[LOG] ",
                             "[LOG] resume ",
                             "[LOG] a 0b ",
                             "[LOG] GA view Map null",
                             "[LOG] falsetrue NaN2.5 -3 null",
                         }));
}

TEST(Log, AnalyticsFacadeLeavesItsDebugLines) {
    game::TazuAnalytics::version.reset();  // another test may have made the facade
    Lines out;
    game::TazuAnalytics::startSession();
    // Ending the session and the categorised event below leave no debug line, so five calls give
    // three lines.
    game::TazuAnalytics::endSession();
    game::TazuAnalytics::logGView("Map");
    game::TazuAnalytics::logGEvent("level_3", "close", std::nullopt, 2);
    game::TazuAnalytics::logEvent("MoreApps appstore");
    EXPECT_EQ(out.lines,
              (std::vector<std::string>{"-------------startSession", "[LOG] GA view Map null",
                                        "logevent MoreApps appstore"}));
    EXPECT_FALSE(game::TazuAnalytics::version.has_value());
    game::TazuAnalytics facade;
    EXPECT_EQ(game::TazuAnalytics::version, "1.0.0.1860");
}

TEST(Log, ACategorisedEventReachesATrackerWithItsValueOnlyWhenItIsANumberOtherThanZero) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        std::optional<std::string> label;
        double value;
        std::optional<double> sent;
    } cases[] = {{std::nullopt, 2, 2},
                 {"gifts", -1.5, -1.5},
                 {std::nullopt, 0, std::nullopt},
                 {"gifts", nan, std::nullopt}};
    // Sent before the recorder exists, so it must be missing from the recorded events.
    game::TazuAnalytics::logGEvent("level_0", "finish", std::nullopt, 3);  // no tracker yet
    RecordedEvents analytics;
    std::vector<RecordedEvents::Event> expected;
    for (const Case& c : cases) {
        game::TazuAnalytics::logGEvent("level_0", "finish", c.label, c.value);
        expected.push_back({"level_0", "finish", c.label, c.sent});
    }
    EXPECT_EQ(analytics.events, expected);
}
