/*
 * Feeds the baker sources it must refuse and checks that the message points at the culprit. One
 * test runs the baker as a separate program and reads its exit code and printed output; the others
 * call Baker directly and catch BakeError. The last one shows that a failed bake still leaves
 * usable work behind.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/tools/BakeFixture.h"
#include "tools/baker/BakeError.h"
#include "tools/baker/Baker.h"

namespace baker::test {
namespace {

namespace fs = std::filesystem;

// A valid picture, for cases where the fault lies elsewhere: in textures/atlas9/a.svg the drawing
// is fine and only its place is refused.
const char* const kGood = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">
  <rect width="8" height="8" fill="#00a6ed"/></svg>)";

// Single quotes keep the shell from splitting a path at spaces or expanding characters in it. This
// holds for paths that contain no single quote themselves.
std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

using BrokenSource = BakeFixture;

TEST_F(BrokenSource, BrokenSvgFailsTheBakerProgramWithItsName) {
    source("textures/01/fine.svg", kGood);
    source("textures/01/items/cracked.svg",
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\"");
    // The program gets the same folders as an in-process bake would, passed as flags, with both
    // output streams sent to one log so the message is found whichever stream carries it.
    BakeOptions o = options();
    fs::path log = root_ / "log.txt";
    std::string command = std::string("'") + BAKER_EXE + "' --sources " + quoted(o.sources) +
                          " --app " + quoted(o.appDir) + " --cache " + quoted(o.cacheDir) +
                          " --emoji " + quoted(o.emojiPackage) + " --fonts " + quoted(o.fontDir) +
                          " --font-licence " + quoted(o.fontLicence) + " > " + quoted(log) +
                          " 2>&1";
    int status = std::system(command.c_str());
    // std::system returns a wait status, not an exit code. WEXITSTATUS means something only after
    // a normal exit, so a baker killed by a signal has to stop the test here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 0);
    EXPECT_NE(Files::read(log).find("assets-src/textures/01/items/cracked.svg"), std::string::npos)
        << Files::read(log);
}

TEST_F(BrokenSource, EachBrokenSourceIsNamedInTheError) {
    struct Case {
        const char* file;
        const char* text;
        // A part of the expected message: the path where the name matters most, or the reason,
        // such as "outside 1..2048" for a width of 3000.
        const char* mentions;
    };
    // Each row is the only source of its bake, so a row can also fail by what is absent:
    // yay.mp3.voice.json is well formed but has no drivers.json beside it, and Lost.armature.json
    // shows a picture that has no file.
    const Case cases[] = {
        {"textures/01/bad.svg", "<svg><rect></svg>", "textures/01/bad.svg"},
        {"textures/01/notsvg.svg", "<html/>", "root element is not <svg>"},
        {"textures/01/pivot.svg",
         "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4' data-pivot='left'/>",
         "data-pivot"},
        {"textures/01/huge.svg",
         "<svg xmlns='http://www.w3.org/2000/svg' width='3000' height='4'/>", "outside 1..2048"},
        {"textures/atlas9/a.svg", kGood, "textures/atlas9/a.svg"},
        {"textures/01/a.png", "", "not a picture source"},
        {"textures/01/e.emoji.json",
         R"({"width": 8, "height": 8, "layers": [{"icon": "no-such-icon"}]})", "no-such-icon"},
        {"textures/01/f.emoji.json", R"({"width": 8, "height": 8, "layers": [], "colour": 1})",
         "unknown key \"colour\""},
        {"textures/01/g.emoji.json",
         R"({"width": 8, "height": 8, "layers": [{"icon": "star", "flipX": 1}]})",
         "g.emoji.json: layers[0].flipX: expected true or false"},
        {"bytes/logo.svg", "<svg", "bytes/logo.svg"},
        {"pictures/assets/overlay/a.svg", "<svg", "pictures/assets/overlay/a.svg"},
        {"pictures/assets/overlay/a.png", "", "not a picture source"},
        {"sounds/audio/beep.mp3.json", R"({"notes": [{"freq": "H9"}]})",
         "beep.mp3.json: notes[0].freq: bad note name \"H9\""},
        {"sounds/audio/hum.mp3.json", R"({"loop": true, "notes": [{"freq": 200}]})",
         "needs its \"length\""},
        {"sounds/audio/beep.flac.json", "{}", "sounds/audio/beep.flac.json"},
        {"sounds/emocijos/yay.mp3.voice.json", R"({"text": "yay"})", "drivers.json: missing"},
        {"skeletons/Bad.armature.json", R"({"bones": [)", "skeletons/Bad.armature.json"},
        {"skeletons/Lost.armature.json",
         R"({"bones": [{"name": "b"}], "slots": [{"name": "s", "bone": "b",
             "displays": [{"name": "eyes/open"}]}]})",
         "Lost.armature.json: slot 's' shows the picture 'eyes/open', but there is no "
         "skeletons/eyes/open.svg"},
        {"skeletons/Loose.armature.json", R"({"bones": [{"name": "b", "parent": "nobody"}]})",
         "Loose.armature.json: bones[0].parent: 'nobody' is not an earlier bone"},
        {"skeletons/Typo.armature.json", R"({"bones": [{"name": "b", "rotaton": 9}]})",
         "Typo.armature.json: bones[0]: unknown key \"rotaton\""},
        {"skeletons/Boy.armature.json", R"({"name": "Girl"})", "\"Boy\", the file's name"},
        {"skeletons/deep/A.armature.json", "{}", "at the top of skeletons/"},
        {"skeletons/notes.txt", "", "not a picture source"},
        {"skeletons/eye.svg", "<svg", "skeletons/eye.svg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Without emptying the folder, the previous row's broken file would still be there and
        // could raise the error in place of this one. The application folder and cache do carry
        // over from row to row.
        fs::remove_all(sources());
        source(c.file, c.text);
        try {
            Baker(options()).run();
            // Records the failure without leaving the loop, so the remaining rows still run. An
            // exception of another type is not caught here and fails the whole test.
            ADD_FAILURE() << "the bake succeeded";
        } catch (const BakeError& error) {
            EXPECT_NE(std::string(error.what()).find(c.mentions), std::string::npos)
                << error.what();
        }
    }
}

// The bake throws, yet atlas 01 is already on disk. After the repair the report lists atlas 02
// alone, so the finished unit of a failed bake was remembered and the failed one was not.
TEST_F(BrokenSource, OtherUnitsAreStillBakedAndTheBrokenOneRetried) {
    source("textures/01/fine.svg", kGood);
    source("textures/02/broken.svg", "<svg");
    EXPECT_THROW(Baker(options()).run(), BakeError);
    EXPECT_TRUE(fs::exists(root_ / "app/assets/textures/1x/01.png"));
    source("textures/02/broken.svg", kGood);
    BakeReport report = Baker(options()).run();
    EXPECT_EQ(report.built, std::vector<std::string>{"atlas 02"});
}

}  // namespace
}  // namespace baker::test
