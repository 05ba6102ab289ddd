/*
 * Bakes pictures that stand alone rather than in an atlas, and reads the resulting PNG files back
 * to check size, position and colour. The tests also cover what happens when a source changes,
 * disappears or claims the same output file as another. Sources lie under pictures/ or bytes/, and
 * the path below that folder decides where the output goes.
 */
#include <gtest/gtest.h>

#include "tests/tools/BakeFixture.h"
#include "tools/baker/BakeError.h"
#include "tools/baker/Baker.h"
#include "tools/baker/Image.h"

namespace baker::test {
namespace {

namespace fs = std::filesystem;

// Pixels hold alpha in the top byte, then red, green and blue; shifting a pixel right by 24
// therefore leaves its alpha.
constexpr std::uint32_t kRed = 0xFFFF0000;

// A red 6x4 block 10 and 5 pixels in from the corner of a mostly transparent 30x20 canvas.
const char* const kMarginedBlock =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="20" data-pivot="center">
  <rect x="10" y="5" width="6" height="4" fill="#ff0000"/></svg>)";

using PictureBake = BakeFixture;

TEST_F(PictureBake, StandAlonePicturesKeepTheirWholeCanvasAtTheirOwnPathsAndNotesStayBehind) {
    const struct {
        const char* source;
        const char* output;
    } cases[] = {
        {"pictures/assets/overlay/preloader/clown_body.svg",
         "assets/overlay/preloader/clown_body.png"},
        {"pictures/top.svg", "top.png"},
        {"bytes/stamp.svg", "assets/textures/ani/stamp.png_byte"},
    };
    // One drawing serves each source, so the same numbers must hold for each output. Had the
    // margins been trimmed as in an atlas, the image would be 6x4 instead of 30x20.
    for (const auto& c : cases) source(c.source, kMarginedBlock);
    source("pictures/assets/overlay/preloader/README.md", "# Anchors\n");
    Baker(options()).run();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        Image image = Image::decodePng(Files::read(root_ / "app" / c.output));
        ASSERT_EQ(image.width(), 30);
        ASSERT_EQ(image.height(), 20);
        PixelRect drawn = image.opaqueBounds();
        EXPECT_EQ(drawn.x, 10);
        EXPECT_EQ(drawn.y, 5);
        EXPECT_EQ(drawn.width, 6);
        EXPECT_EQ(drawn.height, 4);
        // Opposite corners of the block, which covers columns 10 to 15 and rows 5 to 8.
        EXPECT_EQ(image.at(10, 5), kRed);
        EXPECT_EQ(image.at(15, 8), kRed);
    }
    EXPECT_FALSE(fs::exists(root_ / "app/assets/textures/1x")) << "no atlas made of pictures";
    EXPECT_FALSE(fs::exists(root_ / "app/assets/overlay/preloader/README.md")) << "notes stay";
}

// The layer box starts at 4,4 and is 32 wide and high, so it ends before 36 on both axes. Point
// 20,20 is its middle; 60,36 lies beyond it but still on the 64x40 canvas and must stay
// transparent.
TEST_F(PictureBake, EmojiPictureIsDrawnOnItsCanvasAndBringsTheLicence) {
    source("pictures/assets/overlay/star.emoji.json",
           R"({"width": 64, "height": 40, "layers": [{"icon": "star", "x": 4, "y": 4,
               "width": 32, "height": 32}]})");
    Baker(options()).run();
    Image image = Image::decodePng(Files::read(root_ / "app/assets/overlay/star.png"));
    EXPECT_EQ(image.width(), 64);
    EXPECT_EQ(image.height(), 40);
    EXPECT_EQ(image.at(20, 20) >> 24, 0xFFu) << "the star's middle";
    EXPECT_EQ(image.at(60, 36) >> 24, 0u) << "outside the layer box";
    EXPECT_TRUE(fs::exists(root_ / "app/licenses/fluent-emoji-flat.txt"));
}

TEST_F(PictureBake, ChangedPictureIsBakedAgainAndRemovedOneLosesItsFile) {
    source("pictures/a/one.svg", kMarginedBlock);
    source("pictures/a/two.svg", kMarginedBlock);
    Baker(options()).run();
    // One source changes and the other vanishes before a single bake. The report names only the
    // changed picture: deleting the output of a removed source doesn't count as building.
    source("pictures/a/one.svg", std::string(kMarginedBlock) + "\n");
    fs::remove(sources() / "pictures/a/two.svg");
    BakeReport report = Baker(options()).run();
    EXPECT_EQ(report.built, std::vector<std::string>{"pictures a/one.svg"});
    EXPECT_TRUE(fs::exists(root_ / "app/a/one.png"));
    EXPECT_FALSE(fs::exists(root_ / "app/a/two.png"));
}

// The first pair clashes inside pictures/, where a.svg and a.emoji.json both become a.png. The
// second clashes across kinds, a drawn picture against a copied file.
TEST_F(PictureBake, TwoSourcesOfOneFileFailNamingBoth) {
    const struct {
        const char* first;
        const char* second;
        const char* file;
        const char* firstUnit;
        const char* secondUnit;
    } cases[] = {
        {"pictures/a.svg", "pictures/a.emoji.json", "a.png", "pictures a.svg",
         "pictures a.emoji.json"},
        {"pictures/assets/x.svg", "copy/assets/x.png", "assets/x.png", "pictures assets/x.svg",
         "copy assets/x.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        fs::remove_all(sources());
        source(c.first, kMarginedBlock);
        // In the second row this JSON is written into x.png. The expected error is about the
        // shared output path, so the content needn't be a real PNG.
        source(c.second, R"({"width": 8, "height": 8, "layers": [{"icon": "star"}]})");
        try {
            Baker(options()).run();
            ADD_FAILURE() << "the bake succeeded";
        } catch (const BakeError& error) {
            std::string message = error.what();
            // rfind with position 0 can match only at the very start, so the message has to begin
            // with the disputed file.
            EXPECT_EQ(message.rfind(c.file, 0), 0u) << message;
            EXPECT_NE(message.find(c.firstUnit), std::string::npos) << message;
            EXPECT_NE(message.find(c.secondUnit), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace baker::test
