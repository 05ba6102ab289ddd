// The car body's hit mask: which points lie on the body, the snap search for a drop just off
// it, and the baked silhouette against the body's middle.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/assets/AssetManager.h"
#include "game/garage/BodyMask.h"
#include "tests/support/Drain.h"

using engine::assets::Bitmap;
using engine::render::Point;
using game::BodyMask;

namespace {

// A picture of the mask's size, transparent but for a rectangle of the given opacity.
Bitmap rectangle(int left, int top, int right, int bottom, uint8_t alpha = 255) {
    engine::render::Pixels pixels(BodyMask::WIDTH, BodyMask::HEIGHT);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) pixels.at(x, y)[3] = alpha;
    return Bitmap(std::move(pixels));
}

class Mask : public ::testing::Test {
protected:
    engine::assets::AssetManager noAssets;
    BodyMask mask{noAssets};
};

TEST_F(Mask, APointHitsInsideTheMaskOnPixelsOfAtLeastHalfOpacity) {
    EXPECT_FALSE(mask.hit({380, 230})) << "nothing hits before the silhouette is drawn";
    mask.draw(rectangle(10, 10, 11, 11, 127));
    mask.draw(rectangle(11, 10, 12, 11, 128));
    // A picture wider than the mask is cut at the mask's edge.
    engine::render::Pixels wide(800, 20);
    for (int x = 0; x < 800; ++x) wide.at(x, 5)[3] = 255;
    mask.draw(Bitmap(std::move(wide)));
    const struct {
        Point p;
        bool hit;
    } cases[] = {{{10.5f, 10.5f}, false}, {{11.5f, 10.5f}, true}, {{11.99f, 10}, true},
                 {{12, 10}, false},       {{0, 5}, true},         {{717.9f, 5}, true},
                 {{718, 5}, false},       {{750, 5}, false},      {{-0.5f, 5}, false}};
    for (const auto& c : cases) EXPECT_EQ(mask.hit(c.p), c.hit) << c.p.x << ", " << c.p.y;
}

TEST_F(Mask, ADropSnapsWithinReachTowardsTheMiddleOrStraightUpFromBelow) {
    mask.draw(rectangle(100, 100, 660, 300));
    const struct {
        Point p;
        std::optional<Point> shift;
    } cases[] = {
        {{20, 230}, Point{80, 0}},    // ten steps to the left edge
        {{19, 230}, std::nullopt},    // one unit out of reach
        {{90, 230}, Point{16, 0}},    // the first step that lands on the body wins
        {{720, 230}, Point{-64, 0}},  // from the right
        {{450, 305}, Point{0, -8}},   // below the body: straight up, not towards the middle
        {{450, 379}, Point{0, -80}}, {{450, 380}, std::nullopt},
        {{380, 40}, Point{0, 64}},  // from above
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.p.x) + ", " + std::to_string(c.p.y));
        const auto shift = mask.snap(c.p);
        ASSERT_EQ(shift.has_value(), c.shift.has_value());
        if (!shift) continue;
        EXPECT_NEAR(shift->x, c.shift->x, 1e-3);
        EXPECT_NEAR(shift->y, c.shift->y, 1e-3);
    }
    // Below the body but left of the wheels the search heads for the middle on a slant, and
    // reaches the body where straight up would miss it.
    const auto slanted = mask.snap({70, 310});
    ASSERT_TRUE(slanted);
    EXPECT_GT(slanted->x, 30);
    EXPECT_LT(slanted->y, -10);
}

TEST_F(Mask, ADropOnTheMiddleItselfHasNoDirectionAndDoesNotSnap) {
    // A hole in the body right at the middle, the body all around it within reach.
    engine::render::Pixels holed(BodyMask::WIDTH, BodyMask::HEIGHT);
    for (int y = 100; y < 300; ++y)
        for (int x = 200; x < 560; ++x)
            if (std::abs(x - 380) > 2 || std::abs(y - 230) > 2) holed.at(x, y)[3] = 255;
    mask.draw(Bitmap(std::move(holed)));
    ASSERT_FALSE(mask.hit({380, 230}));
    EXPECT_EQ(mask.snap({380, 230}), std::nullopt);
    const auto beside = mask.snap({381.5f, 230});
    ASSERT_TRUE(beside) << "just beside it, the search runs";
    EXPECT_FLOAT_EQ(beside->x, -8);
}

TEST(BakedBodyMask, TheSilhouetteCoversTheBodysMiddleAndLeavesTheCornersFree) {
    engine::assets::AssetManager assets;
    assets.enqueue(APP_DIR "/assets/textures/ani/bus_mask_bitmap.png_byte");
    bool loaded = false;
    assets.loadQueue(nullptr, [&] { loaded = true; });
    ASSERT_TRUE(testsupport::drainUntil([&] { return loaded; }));
    BodyMask mask(assets);
    ASSERT_TRUE(testsupport::drainUntil([&] { return mask.hit({380, 230}); }));
    for (Point corner : {Point{2, 2}, Point{715, 2}, Point{2, 409}, Point{715, 409}})
        EXPECT_FALSE(mask.hit(corner)) << corner.x << ", " << corner.y;
}

}  // namespace
