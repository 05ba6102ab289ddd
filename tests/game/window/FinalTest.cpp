// The level-end window, built from the baked first two asset groups, on a stage of its own.
#include <gtest/gtest.h>

#include "engine/anim/TweenManager.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "game/tools/display/SimpleButton.h"
#include "game/window/Final.h"
#include "tests/game/utils/BakedGroups.h"
#include "tests/support/RectChecks.h"

using engine::display::Stage;
using engine::display::TouchPhase;
using game::Final;

namespace {

// The visible screen; the HUD is laid out at twice its size (and shown at half size).
constexpr float W = 480, H = 320;

class FinalTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        baked = new BakedGroups();
        ASSERT_TRUE(baked->load(game::AssetsOrganizer::START_ASSETS));
        ASSERT_TRUE(baked->load(game::AssetsOrganizer::GARAGE));
    }
    static void TearDownTestSuite() { delete baked; }
    void SetUp() override {
        window = stage.add<Final>(*baked->assets, engine::render::Rect{0, 0, W, H});
        window->setPosition(W, H);  // the HUD's centre
    }

    void tap(const engine::display::DisplayObject& target) {
        const auto p = target.localToGlobal({0, 0});
        stage.processTouch(1, TouchPhase::Began, p.x, p.y);
        stage.processTouch(1, TouchPhase::Ended, p.x, p.y);
    }

    static inline BakedGroups* baked = nullptr;
    Stage stage{2 * W, 2 * H};  // in HUD units
    Final* window = nullptr;
};

}  // namespace

// On each screen shape the banner's centre stands 80 units in from the HUD's right edge and the
// whole banner is on the screen, clear of the window's picture.
TEST_F(FinalTest, TheBannerStandsEightyUnitsInFromTheHudsRightEdgeWhollyOnTheScreen) {
    for (const auto& s : testsupport::SCREEN_SHAPES) {
        SCOPED_TRACE(s.name);
        Stage hud{2 * s.w, 2 * s.h};
        Final* shaped = hud.add<Final>(*baked->assets, engine::render::Rect{0, 0, s.w, s.h});
        shaped->setPosition(s.w, s.h);
        const game::SimpleButton& banner = *shaped->bannerButton();
        EXPECT_FLOAT_EQ(banner.localToGlobal({0, 0}).x, 2 * s.w - 80);
        const engine::render::Rect onScreen = banner.bounds(&hud);
        EXPECT_TRUE(testsupport::inside(onScreen, {0, 0, 2 * s.w, 2 * s.h}))
            << "from " << onScreen.x << " to " << onScreen.right();
        EXPECT_FALSE(testsupport::overlap(onScreen, shaped->getChildAt(0)->bounds(&hud)));
    }
}

TEST_F(FinalTest, PopsInWithItsButtonsBackOnTopAndEachRoadRunsOnce) {
    tap(*window->replayButton());  // no roads given yet: nothing happens
    int replays = 0, nexts = 0;
    window->restartFunction = [&] { ++replays; };
    window->nextLevelFunction = [&] { ++nexts; };
    // Something the HUD lays over the window after it was made.
    window->add<engine::display::Quad>(2000, 2000)->setPosition(-1000, -1000);

    window->show(2);
    EXPECT_FLOAT_EQ(window->scaleX(), 0.5f);
    engine::anim::TweenManager::shared().advanceTime(0.25);
    EXPECT_GT(window->scaleX(), 0.5f);
    engine::anim::TweenManager::shared().advanceTime(0.3);
    EXPECT_FLOAT_EQ(window->scaleX(), 1);
    EXPECT_FLOAT_EQ(window->scaleY(), 1);
    const int top = window->numChildren() - 1;
    EXPECT_EQ(window->getChildAt(top), window->nextButton());
    EXPECT_EQ(window->getChildAt(top - 1), window->replayButton());

    tap(*window->replayButton());
    EXPECT_EQ(replays, 1);
    EXPECT_EQ(nexts, 0);
    tap(*window->nextButton());
    EXPECT_EQ(replays, 1);
    EXPECT_EQ(nexts, 1);
}
