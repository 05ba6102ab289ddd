// The garage photo: which part of a snapshot it takes on each screen shape, where the logo goes,
// and that a logo that cannot be decoded still gives the photo, without it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "Drain.h"
#include "engine/assets/AssetManager.h"
#include "game/utils/ScreenshotUtil.h"

using engine::assets::AssetManager;
using engine::assets::Bitmap;
using game::ScreenshotUtil;

namespace {

// Frame rule, traced for 16:9: the height is nine tenths of 1080, 972; the width is four thirds of
// that, 1296; and x centres it, (1920 - 1296) / 2 = 312. The scale is the cut height over 768. At
// 6:5 nothing is cut, yet the scale still comes from 900 and not from the full height of 1000.
TEST(ScreenshotUtil, UpToSixByFiveIsTakenWholeAndWiderIsCutToAFourByThreeFrame) {
    struct Case {
        const char* shape;
        int width, height;
        ScreenshotUtil::Frame frame;
    };
    const Case cases[] = {
        {"6:5", 1200, 1000, {0, 1200, 1000, 900.0 / 768}},
        {"5:4", 1250, 1000, {25, 1200, 900, 900.0 / 768}},
        {"4:3", 1200, 900, {60, 1080, 810, 810.0 / 768}},
        {"16:9", 1920, 1080, {312, 1296, 972, 972.0 / 768}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        const auto f = ScreenshotUtil::frame(c.width, c.height);
        EXPECT_EQ(f.x, c.frame.x);
        EXPECT_EQ(f.width, c.frame.width);
        EXPECT_EQ(f.height, c.frame.height);
        EXPECT_DOUBLE_EQ(f.scale, c.frame.scale);
        EXPECT_DOUBLE_EQ(ScreenshotUtil::logoInset(f.scale), 20 * c.frame.scale);
    }
}

// A 16:9 snapshot: grey in the middle 4:3 part, green in the strips the crop cuts away.
Bitmap widescreenShot() {
    engine::render::Pixels pixels(1600, 900);
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x) {
            // For a 1600 x 900 shot the frame is 810 high and 1080 wide, so it starts at (1600 -
            // 1080) / 2 = 260 and ends at 1340. A crop that is off by a pixel brings green into
            // the photo.
            const bool cut = x < 260 || x >= 1340;
            uint8_t* p = pixels.at(x, y);
            p[0] = cut ? 0 : 128, p[1] = cut ? 255 : 128, p[2] = cut ? 0 : 128, p[3] = 255;
        }
    return Bitmap(std::move(pixels));
}

Bitmap photoWith(const AssetManager& assets) {
    ScreenshotUtil util(assets);
    std::optional<Bitmap> photo;
    // The callback writes into a local variable, so the function has to drain the queue before it
    // returns. Should no photo arrive, the empty bitmap returned fails the callers' width check.
    util.takeScreenshot(widescreenShot(), [&](Bitmap b) { photo = std::move(b); });
    EXPECT_FALSE(photo) << "the photo comes in a later turn";
    EXPECT_TRUE(testsupport::drainUntil([&] { return photo.has_value(); }));
    return photo ? *photo : Bitmap{};
}

// Hands back the manager it was given, so a call can stand inside another expression. The load
// must report its end even for a file that cannot be decoded.
AssetManager& loaded(AssetManager& assets, const std::filesystem::path& file) {
    assets.enqueue(file);
    bool done = false;
    assets.loadQueue(nullptr, [&] { done = true; });
    EXPECT_TRUE(testsupport::drainUntil([&] { return done; }));
    return assets;
}

// Opaque 128, 128, 128; the colour channels are equal, so their order in the word does not matter.
constexpr uint32_t GREY = 0xFF808080;

TEST(ScreenshotUtil, TheCroppedPhotoCarriesTheLogoInItsTopLeftCorner) {
    AssetManager assets;
    const Bitmap photo = photoWith(loaded(assets, APP_DIR "/assets/textures/ani/logo.png_byte"));
    ASSERT_EQ(photo.width(), 1080);
    ASSERT_EQ(photo.height(), 810);
    const double s = 810.0 / 768;
    // With s = 1.0547 the logo's box runs from 21 to 254 across and from 21 to 174 down.
    const int inset = int(20 * s), right = int(20 * s + 221 * s), bottom = int(20 * s + 145 * s);
    int stamped = 0, outside = 0;
    // Every third pixel in both directions is enough to find the logo or a stray strip of green.
    for (int y = 0; y < photo.height(); y += 3)
        for (int x = 0; x < photo.width(); x += 3) {
            const bool inLogo = x >= inset && x <= right && y >= inset && y <= bottom;
            const bool grey = photo.getPixel32(x, y) == GREY;
            if (inLogo && !grey) ++stamped;
            if (!inLogo && !grey) ++outside;
        }
    EXPECT_GT(stamped, 100) << "the logo shows";
    EXPECT_EQ(outside, 0) << "only the middle part of the snapshot, and the logo only in place";
}

TEST(ScreenshotUtil, ALogoThatCannotBeDecodedGivesThePhotoWithoutIt) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("screenshot-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "logo.png_byte") << "no picture";
    AssetManager broken;
    AssetManager none;
    for (AssetManager* assets : {&loaded(broken, dir / "logo.png_byte"), &none}) {
        SCOPED_TRACE(assets == &none ? "no logo asset" : "bytes that are no picture");
        const Bitmap photo = photoWith(*assets);
        ASSERT_EQ(photo.width(), 1080);
        // This point lies inside the logo's box, so plain grey here means nothing was stamped.
        EXPECT_EQ(photo.getPixel32(60, 60), GREY);
        EXPECT_EQ(photo.getPixel32(1079, 809), GREY);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
