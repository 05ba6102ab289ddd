/*
 * Checks the two pure sizing helpers against worked numbers: stretching a 480 x 320 design to a
 * window, and scaling a picture to a screen.
 */
#include <gtest/gtest.h>

#include "game/DisplayUtils.h"
#include "game/ScreenUtil.h"

using game::ScreenUtil;

TEST(ScreenUtil, StretchKeepsTheWholeDesignStageVisible) {
    struct Case {
        int W, H;
        float stageW, stageH, factor;
    };
    // The factor is design units per pixel, the larger of 480/W and 320/H: for 1024 x 768 it is
    // 0.46875, and 768 x 0.46875 gives the height of 360.
    const Case cases[] = {
        {960, 640, 480, 320, 0.5f},                  // 3:2
        {1024, 768, 480, 360, 480.0f / 1024},        // 4:3: extra room at the bottom
        {1920, 1080, 568.889f, 320, 320.0f / 1080},  // 16:9: extra room to the right
        {2340, 1080, 693.333f, 320, 320.0f / 1080},  // 19.5:9
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.W) + "x" + std::to_string(c.H));
        auto s = ScreenUtil::zoomStretch(480, 320, c.W, c.H);
        EXPECT_NEAR(s.stageWidth, c.stageW, 1e-2);
        EXPECT_NEAR(s.stageHeight, c.stageH, 1e-2);
        EXPECT_NEAR(s.factor, c.factor, 1e-5);
    }
}

TEST(DisplayUtils, FitIntoRectCoversOrFits) {
    // A 100 x 50 picture on a 200 x 200 screen: cover needs 4, fit needs 2.
    EXPECT_FLOAT_EQ(game::DisplayUtils::fitIntoRect(100, 50, 200, 200, true), 4);
    EXPECT_FLOAT_EQ(game::DisplayUtils::fitIntoRect(100, 50, 200, 200, false), 2);
    // Turned upright, the ratios swap to 4 across and 2 down, yet the answers stay the same.
    EXPECT_FLOAT_EQ(game::DisplayUtils::fitIntoRect(50, 100, 200, 200, true), 4);
    EXPECT_FLOAT_EQ(game::DisplayUtils::fitIntoRect(50, 100, 200, 200, false), 2);
}
