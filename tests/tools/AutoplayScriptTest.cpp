/*
 * Feeds script text to the autoplay parser and checks the actions it returns, the error text for
 * malformed lines and the loading of files from disk. Most cases go through parse(), which reads
 * from a string under a made-up file name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/store/TempDir.h"
#include "tools/autoplay/Script.h"

using autoplay::Action;
using Kind = autoplay::Action::Kind;

namespace {

// The name passed here is the one that error messages must begin with.
autoplay::Script parse(const std::string& text) {
    std::istringstream in(text);
    return autoplay::parseScript(in, "level_4.txt");
}

}  // namespace

// The text mixes trailing comments, indentation, a tab and a Windows line end. It also holds two
// values that must be accepted: a count of 0 and a negative position.
TEST(AutoplayScript, ReadsEachActionInFileOrderPastCommentsAndBlankLines) {
    const auto script = parse(
        "# level 4\n"
        "\n"
        "jump 800   # the first ramp\n"
        "  reverse\t2500.5 1.5\r\n"
        "jumps 3000 2\n"
        "jumps 6000 0\n"
        "jump -10\n");
    const autoplay::Script expected = {
        {Kind::Jump, 800},      {Kind::Reverse, 2500.5, 1.5},
        {Kind::Jumps, 3000, 2}, {Kind::Jumps, 6000, 0},
        {Kind::Jump, -10},
    };
    EXPECT_EQ(script, expected);
}

TEST(AutoplayScript, AWrongLineNamesTheFileAndItsLine) {
    const struct {
        const char* line;
        const char* says;
    } cases[] = {
        {"jmup 800", "unknown action \"jmup\""},    {"jump", "expected \"jump X\""},
        {"jump 80O", "expected \"jump X\""},        {"jump 800 2", "found \"2\" after it"},
        {"jump nan", "expected \"jump X\""},        {"reverse 800", "expected \"reverse X S\""},
        {"reverse 800 0", "S must be more than 0"}, {"jumps 800 -1", "S must be 0 or more"},
        {"Jump 800", "unknown action \"Jump\""},
    };
    for (const auto& c : cases) {
        try {
            // The bad line is always the third, after a comment, which shows that comment lines
            // count in the reported number.
            parse(std::string("jump 100\n# fine so far\n") + c.line + "\njump 900\n");
            ADD_FAILURE() << c.line << ": no error";
        } catch (const autoplay::ScriptError& error) {
            const std::string message = error.what();
            // Finding the prefix at position 0 means that the message starts with it.
            EXPECT_EQ(message.rfind("level_4.txt:3: ", 0), 0u) << message;
            EXPECT_NE(message.find(c.says), std::string::npos) << message;
        }
    }
}

TEST(AutoplayScript, AMissingFileIsGasOnly) {
    TempDir dir;
    EXPECT_TRUE(autoplay::loadScript(dir.path() / "level_9.txt").empty());
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // loadScript() reads it.
    std::ofstream(dir.path() / "level_2.txt") << "jump 5\nrevers 9 1\n";
    EXPECT_THROW(autoplay::loadScript(dir.path() / "level_2.txt"), autoplay::ScriptError);
}
