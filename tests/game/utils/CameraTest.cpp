/*
 * Checks the camera's arithmetic against values worked out by hand: the zoom that follows the
 * car's speed, the placing of the world on screen, and the x offset and zoom animations. The
 * animations run on the shared TweenManager, which the test advances itself.
 */
#include <gtest/gtest.h>

#include "engine/anim/TweenManager.h"
#include "engine/display/Sprite.h"
#include "game/utils/Camera.h"

using engine::anim::TweenManager;
using game::Camera;

namespace {
// Half of it, 240 by 160, is the screen centre in the expected values below.
const engine::render::Rect SCREEN{0, 0, 480, 320};
}

TEST(Camera, OneFollowStepMovesTheZoomByItsShareOfTheGap) {
    struct Case {
        float zoom, rest, full, speed, expected;
    };
    // The target zoom slides from rest to full as speed goes from 0 to 1000. At 500 it is 0.5;
    // from 0.6 the gap is 0.1, and 0.06 of it brings the zoom to 0.594. Upwards the share is only
    // 0.003.
    const Case cases[] = {
        {0.5f, 0.6f, 0.4f, 0, 0.5f + 0.003f * 0.1f},       // at rest: pushes in slowly
        {0.6f, 0.6f, 0.4f, 1000, 0.6f - 0.06f * 0.2f},     // full speed: pulls back fast
        {0.6f, 0.6f, 0.4f, 5000, 0.6f - 0.06f * 0.2f},     // faster than full gives the same
        {0.6f, 0.6f, 0.4f, 500, 0.6f - 0.06f * 0.1f},      // half speed: half the gap
        {0.45f, 0.6f, 0.4f, 500, 0.45f + 0.003f * 0.05f},  // below the target: slowly up
    };
    for (const Case& c : cases) {
        Camera camera(SCREEN);
        camera.zoomLevel = c.zoom;
        camera.maxZoomOut = c.rest;
        camera.maxZoomIn = c.full;
        camera.updateCarPosition({0, 0}, c.speed);
        EXPECT_NEAR(camera.zoomLevel, c.expected, 1e-6) << c.zoom << " at " << c.speed;
    }
}

TEST(Camera, FramesTheCarWithItsLeadAndPublishesTheVisibleArea) {
    Camera camera(SCREEN);
    engine::display::Sprite world;
    camera.display = &world;
    camera.setScale(0.75f);
    EXPECT_FLOAT_EQ(camera.maxZoomIn, 0.3f);
    EXPECT_FLOAT_EQ(camera.maxZoomOut, 0.45f);

    // Each step closes only part of the gap, so many are needed before zoom and lead settle.
    for (int i = 0; i < 2000; ++i) camera.updateCarPosition({1000, 400}, 7000);
    EXPECT_NEAR(camera.lead(), 700, 1e-3);  // held at 700 however fast
    float z = camera.zoomLevel;
    EXPECT_NEAR(z, 0.3f, 1e-4);
    EXPECT_FLOAT_EQ(world.scaleX(), z);
    // The car shows at W/2 + lead/2 + ofsX (1 - z) across and mid-height.
    EXPECT_NEAR(1000 * z + world.x(), 240 + 350 - 160 * (1 - z), 1e-2);
    EXPECT_NEAR(400 * z + world.y(), 160, 1e-2);

    camera.zoom(0.5f);
    camera.update();
    // At zoom 0.5 the 480 by 320 screen shows 960 by 640 of the world.
    EXPECT_FLOAT_EQ(camera.visibleArea.width, 960);
    EXPECT_FLOAT_EQ(camera.visibleArea.height, 640);
    EXPECT_FLOAT_EQ(camera.visibleArea.x, -camera.x / 0.5f);
    EXPECT_FLOAT_EQ(camera.visibleArea.y, -camera.y / 0.5f);
}

TEST(Camera, XOffsetEasesInAndAZoomAnimationStopsItWhereItIs) {
    auto& tweens = TweenManager::shared();
    Camera camera(SCREEN);
    camera.updateCarPosition({100, 230}, 0);
    camera.setXofset(300);
    // 130 frames are about 2.2 s, enough for the offset to arrive; the half second below stops
    // midway.
    for (int i = 0; i < 130; ++i) tweens.advanceTime(1.0 / 60);
    EXPECT_FLOAT_EQ(camera.ofsX_add, 300);

    camera.setXofset(0);
    tweens.advanceTime(0.5);
    float stopped = camera.ofsX_add;
    EXPECT_GT(stopped, 0);
    EXPECT_LT(stopped, 300);
    camera.zoomAni(1.25f, 1, 40);
    for (int i = 0; i < 70; ++i) tweens.advanceTime(1.0 / 60);
    EXPECT_FLOAT_EQ(camera.ofsX_add, stopped);
    EXPECT_FLOAT_EQ(camera.zoomLevel, 1.25f);
    EXPECT_FLOAT_EQ(camera.yofs, 40);
    // Framed for the last followed point, with the y offset and without the extra x offset.
    EXPECT_NEAR(camera.x, -100 * 1.25f + 240 + camera.lead() / 2 - 160 * (1 - 1.25f), 1e-3);
    // Worked out: -287.5 + 160 - 10 = -137.5.
    EXPECT_NEAR(camera.y, -230 * 1.25f + 160 + 40 * (1 - 1.25f), 1e-3);

    // With false as the last argument the zoom applies at once, without advancing the tweens.
    camera.zoomAni(0.9f, 1, 0, false);
    EXPECT_FLOAT_EQ(camera.zoomLevel, 0.9f);
    EXPECT_NEAR(camera.y, -230 * 0.9f + 160, 1e-3);
}
