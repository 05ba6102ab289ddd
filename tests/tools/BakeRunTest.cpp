/*
 * Runs whole bakes on the fixture's folders and judges them by the files that appear and by the
 * units the report lists as built. Tests write small sources, bake, change one thing and bake
 * again with a fresh Baker on the same folders. Only the first test reads the repository's own
 * sources instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/tools/BakeFixture.h"
#include "tools/baker/Baker.h"

namespace baker::test {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const char* const kSquare = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">
  <rect width="8" height="8" fill="#ff6723"/></svg>)";

using BakeRun = BakeFixture;

// Each bake has its own application folder and cache, so the second can't reuse what the first
// made. The file lists are compared before the bytes, because the loop walks the first list only
// and would miss an extra file in the second.
TEST_F(BakeRun, TwoBakesOfTheSampleSourcesGiveEqualBytes) {
    BakeOptions first = options("one"), second = options("two");
    first.sources = second.sources = fs::path(SOURCE_DIR) / "assets-src";
    Baker(first).run();
    Baker(second).run();
    std::vector<fs::path> files = Files::listRecursive(first.appDir);
    EXPECT_EQ(files, Files::listRecursive(second.appDir));
    EXPECT_THAT(files, ::testing::Contains(fs::path("assets/textures/1x/01.png")));
    EXPECT_THAT(files, ::testing::Contains(fs::path("assets/audio/Dovana.mp3")));
    EXPECT_THAT(files, ::testing::Contains(fs::path("assets/emocijos/Bgarage_emocijos_01.mp3")));
    EXPECT_THAT(files, ::testing::Contains(fs::path("licenses/fluent-emoji-flat.txt")));
    EXPECT_THAT(files, ::testing::Contains(fs::path("assets/textures/ani/dragon_exp.png_byte")));
    for (const fs::path& file : files) {
        EXPECT_EQ(Files::read(first.appDir / file), Files::read(second.appDir / file)) << file;
    }
}

TEST_F(BakeRun, RebuildsOnlyWhatChanged) {
    source("textures/01/a.svg", kSquare);
    source("textures/02/b.svg", kSquare);
    source("copy/assets/levels/level_1.json", "{\"blocks\": []}");
    EXPECT_THAT(Baker(options()).run().skipped, IsEmpty());

    BakeReport again = Baker(options()).run();
    EXPECT_THAT(again.built, IsEmpty());

    // The added newline leaves the drawing as it was, yet atlas 02 counts as changed; atlas 01
    // must not be rebuilt with it.
    source("textures/02/b.svg", std::string(kSquare) + "\n");
    EXPECT_THAT(Baker(options()).run().built, ElementsAre("atlas 02"));

    // No source changes here: the missing output alone has to bring the copy unit back.
    fs::remove(root_ / "app/assets/levels/level_1.json");
    EXPECT_THAT(Baker(options()).run().built, ElementsAre("copy assets/levels/level_1.json"));
    EXPECT_EQ(Files::read(root_ / "app/assets/levels/level_1.json"), "{\"blocks\": []}");
}

TEST_F(BakeRun, RemovedSourcesLoseTheirOutputs) {
    source("textures/01/a.svg", kSquare);
    source("textures/02/b.svg", kSquare);
    Baker(options()).run();
    ASSERT_TRUE(fs::exists(root_ / "app/assets/textures/1x/02.png"));
    // An atlas has a picture and an XML file, and both must go with its source folder while atlas
    // 01 stays.
    fs::remove_all(sources() / "textures/02");
    Baker(options()).run();
    EXPECT_FALSE(fs::exists(root_ / "app/assets/textures/1x/02.png"));
    EXPECT_FALSE(fs::exists(root_ / "app/assets/textures/1x/02.xml"));
    EXPECT_TRUE(fs::exists(root_ / "app/assets/textures/1x/01.png"));
}

TEST_F(BakeRun, ShipsTheFontWithItsLicence) {
    Baker(options()).run();
    EXPECT_TRUE(fs::exists(root_ / "app/assets/fonts/Comfortaa-Regular.ttf"));
    std::string licence = Files::read(root_ / "app/licenses/comfortaa-OFL.txt");
    EXPECT_NE(licence.find("SIL Open Font License"), std::string::npos);
    EXPECT_FALSE(fs::exists(root_ / "app/licenses/fluent-emoji-flat.txt")) << "no emoji used";
}

}  // namespace
}  // namespace baker::test
