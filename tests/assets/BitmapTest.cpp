/*
 * Checks Bitmap and BitmapDecoder: reading pixels, testing opacity, drawing one bitmap over
 * another and handing the pixels to a texture. Decoded pictures arrive through the shared
 * MainQueue, so the decode helper drains it, while make builds small bitmaps directly. Those are
 * premultiplied, which is why some expected values differ from the colours put in. A picture that
 * cannot be decoded still delivers a result, an empty bitmap.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "engine/app/Files.h"
#include "engine/app/MainQueue.h"
#include "engine/assets/Bitmap.h"
#include "engine/assets/BitmapDecoder.h"
#include "tests/support/HostilePng.h"

using engine::assets::Bitmap;
using engine::assets::BitmapDecoder;
using engine::render::Matrix;

namespace {

const std::string kFixtures = FIXTURES_DIR;

std::vector<uint8_t> fixture(const std::string& path) {
    auto bytes = engine::app::Files::read(kFixtures + "/" + path);
    return bytes ? *bytes : std::vector<uint8_t>{};
}

// Decodes and drains the main queue until the result arrives (generous wait).
// Checks that it did not arrive inside the call.
std::optional<Bitmap> decode(BitmapDecoder& decoder, const std::vector<uint8_t>& bytes) {
    // The optional tells "nothing yet" from an empty Bitmap, which is what a failed decode
    // delivers. On timeout it stays unset.
    std::optional<Bitmap> result;
    decoder.decode(bytes, [&](Bitmap b) { result = std::move(b); });
    EXPECT_FALSE(result) << "delivered inside the call";
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!result && std::chrono::steady_clock::now() < deadline) {
        engine::app::MainQueue::shared().drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return result;
}

// A bitmap from straight-alpha pixels 0xAARRGGBB, row by row.
Bitmap make(int width, std::vector<uint32_t> argb) {
    // The pixel count has to be a multiple of width, or the loop would write past the last row.
    engine::render::Pixels p(width, int(argb.size()) / width);
    for (size_t i = 0; i < argb.size(); ++i) {
        uint32_t a = argb[i] >> 24;
        uint8_t* out = &p.rgba[i * 4];
        // Shifts of 16, 8 and 0 pick red, green and blue, and the division rounds down. For
        // 0x80ff8000 the opacity is 128, so red is 255 * 128 / 255 = 128 and green 128 * 128 / 255
        // = 64.
        for (int c = 0; c < 3; ++c) out[c] = uint8_t(((argb[i] >> (16 - 8 * c)) & 0xff) * a / 255);
        out[3] = uint8_t(a);
    }
    return Bitmap(std::move(p));
}

}  // namespace

TEST(Bitmap, DecodedFixtureGivesColoursAndOpacityThresholds) {
    BitmapDecoder decoder;
    auto bitmap = decode(decoder, fixture("bitmap/pixels.png"));
    ASSERT_TRUE(bitmap);
    ASSERT_EQ(bitmap->width(), 8);
    ASSERT_EQ(bitmap->height(), 4);

    const uint32_t opaqueRow[] = {0xff0000, 0x00ff00, 0x0000ff, 0xffffff,
                                  0x000000, 0x123456, 0xcc3300, 0x808080};
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(bitmap->getPixel(x, 0), opaqueRow[x]) << x;
        EXPECT_EQ(bitmap->getPixel32(x, 0), 0xff000000 | opaqueRow[x]) << x;
        EXPECT_EQ(bitmap->getPixel(x, 2), 0x202020u * uint32_t(x)) << x;
    }
    EXPECT_EQ(bitmap->getPixel32(5, 1), 0xffff8000u);
    EXPECT_EQ(bitmap->getPixel32(0, 1), 0u) << "fully transparent";
    EXPECT_EQ(bitmap->getPixel32(3, 1) >> 24, 128u);

    struct Case {
        float x, y, threshold;
        bool opaque;
    };
    // The position picks a whole pixel, and its opacity as a share of 255 has to reach the
    // threshold. 127 / 255 = 0.498 fails 0.5 while 128 / 255 = 0.502 passes, and 191 / 255 = 0.749
    // just misses 0.75. At -0.01, rounding towards zero would wrongly land on pixel 0.
    const Case cases[] = {
        // Row 1 opacities: 0, 64, 127, 128, 191, 255, 255, 0.
        {0.5f, 1.5f, 0.5f, false},
        {2.5f, 1.5f, 0.5f, false},
        {3.0f, 1.0f, 0.5f, true},
        {3.99f, 1.99f, 0.5f, true},
        {1.5f, 1.5f, 0.25f, true},
        {4.5f, 1.5f, 0.75f, false},
        {5.5f, 1.5f, 1.0f, true},
        {0.5f, 1.5f, 0.0f, true},
        {0.5f, 3.5f, 0.01f, false},
        // Outside: never opaque.
        {-0.01f, 0.5f, 0.0f, false},
        {8.0f, 0.5f, 0.0f, false},
        {0.5f, 4.0f, 0.0f, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bitmap->opaqueAt(c.x, c.y, c.threshold), c.opaque)
            << c.x << "," << c.y << " at " << c.threshold;
    EXPECT_EQ(bitmap->getPixel(-1, 0), 0u);
    EXPECT_EQ(bitmap->getPixel(8, 0), 0u);
}

TEST(Bitmap, BytesThatAreNoPictureGiveALogLineAndAnEmptyBitmap) {
    auto png = fixture("bitmap/pixels.png");
    // One case below takes the first 60 bytes as a cut file, so the whole has to be longer.
    ASSERT_GT(png.size(), 60u);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"text", fixture("assets_broken/broken.png")},
        {"a PNG cut short", std::vector<uint8_t>(png.begin(), png.begin() + 60)},
        {"a PNG without its end", testsupport::truncatedPng(png)},
        {"a 30000x30000 header", testsupport::hugePng(png)},
        {"nothing", {}},
    };
    BitmapDecoder decoder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::internal::CaptureStderr();
        auto bitmap = decode(decoder, c.bytes);
        // Ends the capture before the first ASSERT, so a failing case does not leave stderr
        // captured.
        std::string log = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(bitmap) << "a result always comes";
        EXPECT_TRUE(bitmap->empty());
        EXPECT_NE(log.find("[assets] broken picture"), std::string::npos) << log;
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    }
}

TEST(Bitmap, ResultsDueToADestroyedDecoderAreDropped) {
    int delivered = 0;
    {
        BitmapDecoder decoder;
        decoder.decode(fixture("bitmap/pixels.png"), [&](Bitmap) { ++delivered; });
    }
    engine::app::MainQueue::shared().drain();
    EXPECT_EQ(delivered, 0);
}

TEST(Bitmap, DrawsScaledNearestOrSmoothedAndBlendsOver) {
    const Bitmap blackWhite = make(2, {0xff000000, 0xffffffff});
    struct Case {
        const char* what;
        bool smoothing;
        std::vector<int> reds;  // of the 8 x 1 result
    };
    // When smoothed, each result pixel is sampled at its centre: x = 2 gives 2.5 / 4 - 0.5 = 0.125
    // of the way from black to white, and 0.125 * 255 is about 32. Pixels 0 and 1 fall before the
    // first source centre and stay black; 6 and 7 stay white.
    const Case cases[] = {
        {"nearest", false, {0, 0, 0, 0, 255, 255, 255, 255}},
        // Between pixel centres, with the edges held.
        {"smoothed", true, {0, 0, 32, 96, 159, 223, 255, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bitmap wide(8, 1);
        wide.draw(blackWhite, Matrix{4, 0, 0, 1, 0, 0}, c.smoothing);
        for (int x = 0; x < 8; ++x) {
            EXPECT_NEAR(int(wide.getPixel(x, 0) >> 16), c.reds[size_t(x)], 1) << x;
            EXPECT_EQ(wide.getPixel32(x, 0) >> 24, 255u);
        }
    }

    // Half-transparent orange over opaque blue, premultiplied: source over.
    Bitmap under = make(1, {0xff0000ff});
    // The source is stored as 128, 64, 0 with opacity 128, and lets through 127 / 255 of the blue.
    // That leaves red 0x80, green 0x40, blue 127 = 0x7f and opacity 128 + 127 = 255.
    under.draw(make(1, {0x80ff8000}));
    EXPECT_EQ(under.getPixel32(0, 0), 0xff80407fu);

    // Moved: a crop. Pixels the source does not reach stay as they were.
    Bitmap crop = make(3, {0x11111111, 0x22222222, 0x33333333});
    // Moving by -1 puts source pixel 1, green, at x = 0 and source pixel 0 outside.
    crop.draw(make(2, {0xffff0000, 0xff00ff00}), Matrix{1, 0, 0, 1, -1, 0});
    EXPECT_EQ(crop.getPixel32(0, 0), 0xff00ff00u);
    // Compared with a bitmap made the same way, because 0x22 at opacity 0x22 is stored as 34 * 34
    // / 255 = 4, from which 0x22 cannot be got back.
    EXPECT_EQ(crop.getPixel32(1, 0), make(1, {0x22222222}).getPixel32(0, 0));
}

TEST(Bitmap, BecomesATextureOfItsPixels) {
    Bitmap bitmap = make(2, {0xffff0000, 0x80008000, 0, 0xff0000ff});
    engine::render::Texture texture = bitmap.toTexture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture.width(), 2);
    EXPECT_EQ(texture.height(), 2);
    // The bytes pass over unchanged: they are premultiplied already and must not be multiplied
    // again.
    EXPECT_EQ(texture.base()->pixels().rgba, bitmap.pixels().rgba);
}
