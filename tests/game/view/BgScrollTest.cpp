/*
 * Builds parallax layers from a small fixture texture and reads back their tiles, positions and
 * wrapping. The fixture loads the texture before each test, then a test adds a layer to the
 * BgScroll and inspects it through layers(). Scrolling is driven by hand: the camera's visible
 * area is moved and xOffset is called once for each frame, since a layer catches up over several
 * calls and does not jump.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "game/utils/Camera.h"
#include "game/view/BgScroll.h"
#include "tests/support/Drain.h"

using engine::display::Image;
using engine::display::Sprite;

namespace {

class Background : public ::testing::Test {
protected:
    void SetUp() override {
        assets.enqueue(FIXTURES_DIR "/scroll");
        bool loaded = false;
        assets.loadQueue(nullptr, [&] { loaded = true; });
        ASSERT_TRUE(testsupport::drainUntil([&] { return loaded; }));
    }
    engine::assets::AssetManager assets;
    game::Camera camera{{0, 0, 480, 320}};
    Sprite holder;
    // Built from the three members above, so it has to stay declared after them. It exists before
    // SetUp fills the asset manager, so textures can only be found once addLayer is called.
    game::BgScroll bg{960, holder, assets, camera};
};

}  // namespace

TEST_F(Background, TilesCoverTheWidthAndContinueDownwards) {
    bg.addLayer("planB_4", {.scaleX = 1.5f, .scaleY = 1.5f, .offsetY = 130, .addBot = true});
    ASSERT_EQ(bg.layers().size(), 1u);
    const auto& layer = bg.layers()[0];
    EXPECT_FLOAT_EQ(layer.tileWidth, 32 * 1.5f - 3);  // overlapping by 3
    // A tile is 45 wide, 960 / 45 gives 21 whole tiles, and three spare ones make 24.
    ASSERT_EQ(layer.sprite->numChildren(), int(960 / layer.tileWidth) + 3);
    auto* tile = static_cast<Sprite*>(layer.sprite->getChildAt(2));
    EXPECT_FLOAT_EQ(tile->x(), 2 * layer.tileWidth);
    EXPECT_FLOAT_EQ(tile->y(), 130);
    ASSERT_EQ(tile->numChildren(), 2);
    auto* bot = tile->getChildAt(1);
    EXPECT_FLOAT_EQ(bot->scaleY(), 20);
    EXPECT_FLOAT_EQ(bot->y(), 32 * 1.5f - 10);  // its top 10 units above the main image's bottom

    bg.addLayer("no_such_texture", {});  // a missing texture adds no layer
    EXPECT_EQ(bg.layers().size(), 1u);
}

TEST_F(Background, CloudTilesHoldEightCloudsRisingToOnePointThreeTimes1700) {
    bg.addLayerSprite({.paralaxX = 0.3f, .paralaxY = 0.6f, .offsetY = 130});
    const auto& layer = bg.layers()[0];
    EXPECT_FLOAT_EQ(layer.tileWidth, 800);
    auto* tile = static_cast<Sprite*>(layer.sprite->getChildAt(0));
    ASSERT_EQ(tile->numChildren(), 8);
    // Up is negative, so the highest cloud has the smallest y, here -2210.
    float highest = 0;
    for (int i = 0; i < 8; ++i) highest = std::min(highest, tile->getChildAt(i)->y());
    EXPECT_FLOAT_EQ(highest, -1.3f * 1700);
}

TEST_F(Background, LayersFollowAtTheirFactorAndWrapOneTileAFrame) {
    bg.addLayer("planB_4", {.paralaxX = 0.3f, .paralaxY = 0.3f, .offsetY = 130});
    const auto& layer = bg.layers()[0];
    float w = layer.tileWidth;
    auto settle = [&](float left) {
        camera.visibleArea.x = left;
        // The wrap moves by at most one tile width in a call, so a jump to 5000 needs many calls
        // to settle.
        for (int i = 0; i < 200; ++i) bg.xOffset(left);
    };
    settle(5000);
    // Settled: the first tile starts less than one tile width left of the view.
    EXPECT_LE(layer.sprite->x(), 5000);
    EXPECT_GE(layer.sprite->x(), 5000 - w);

    float before = layer.wrap;
    camera.visibleArea.x = 5000 + 10 * w;
    bg.xOffset(camera.visibleArea.x);
    EXPECT_FLOAT_EQ(layer.wrap - before, w);  // one tile width per frame, not ten

    bg.yOffset(100);
    // The vertical factor applies to the offset alone: 100 * 0.3 + 130 = 160.
    EXPECT_FLOAT_EQ(layer.sprite->y(), 100 * 0.3f + 130);
    bg.kill();
    EXPECT_EQ(holder.numChildren(), 0);
}
