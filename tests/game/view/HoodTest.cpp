/*
 * Drives the in-game HUD with simulated touches and simulated time. Touches enter through the
 * stage at a control's own position, so hit testing and anything lying over a control take part,
 * and their effects are read from the pedal flags, the callbacks and the child views. Tweens and
 * delays run on separate shared clocks, which wait() moves together. The art is loaded once for
 * the suite, while each test gets a new stage and Hood.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/TweenManager.h"
#include "engine/app/Timers.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Stage.h"
#include "game/Launcher.h"
#include "game/tools/display/SimpleButton.h"
#include "game/tools/utils/SoundManager.h"
#include "game/tools/utils/Time.h"
#include "game/view/GiftHolder.h"
#include "game/view/GiftHood.h"
#include "game/view/Hood.h"
#include "game/view/JumpButton.h"
#include "game/view/Pedal.h"
#include "game/view/Speedometer.h"
#include "game/window/Final.h"
#include "tests/game/RecordedEvents.h"
#include "tests/support/Drain.h"

using engine::display::TouchPhase;
using game::Hood;

namespace {

// The HUD at half size on a 480 x 320 stage, with its art from the baked application folder.
class Hud : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        root = new game::Launcher;
        root->assets = std::make_unique<engine::assets::AssetManager>();
        for (const char* atlas : {"01", "hood"})
            for (const char* ext : {".png", ".xml"})
                root->assets->enqueue(std::string(APP_DIR "/assets/textures/1x/") + atlas + ext);
        bool loaded = false;
        root->assets->loadQueue(nullptr, [&] { loaded = true; });
        ASSERT_TRUE(testsupport::drainUntil([&] { return loaded; }));
    }
    static void TearDownTestSuite() { delete root; }

    void SetUp() override {
        // The timers are shared between tests, so delays left by an earlier one are dropped before
        // the clock is set to this test's start.
        game::Time::clearAllDelays();
        engine::app::Timers::shared().update(now);
        hood = stage.add<Hood>(*root->assets, engine::render::Rect{0, 0, 480, 320});
        // At half size the 480 x 320 stage shows a 960 x 640 layout. Positions read from a control
        // itself are in layout units, those from at() in stage units.
        hood->setScale(0.5f);
    }
    // Seconds of tweens and delays.
    void wait(double seconds) {
        // Rounds to whole frames of a sixtieth: 0.65 s is 39 frames. The timers get 17 ms a frame,
        // so they run slightly ahead of the tweens, 663 ms in this case.
        for (int i = 0; i < int(std::lround(seconds * 60)); ++i) {
            engine::anim::TweenManager::shared().advanceTime(1.0 / 60);
            engine::app::Timers::shared().update(now += 17);
        }
    }
    // The stage point of a control's origin.
    static engine::render::Point at(const engine::display::DisplayObject& control) {
        return control.localToGlobal({0, 0});
    }
    void touch(int id, TouchPhase phase, engine::render::Point p) {
        stage.processTouch(id, phase, p.x, p.y);
    }
    void tap(const engine::display::DisplayObject& control) {
        touch(1, TouchPhase::Began, at(control));
        touch(1, TouchPhase::Ended, at(control));
    }

    static game::Launcher* root;
    int64_t now = 1000;
    engine::display::Stage stage{480, 320};
    // Owned by the stage, which frees it at the end of the test.
    Hood* hood;
};
game::Launcher* Hud::root = nullptr;

}  // namespace

TEST_F(Hud, PedalFlagsFollowTheirOwnFingers) {
    auto gas = at(hood->gasPedal()), back = at(hood->reversePedal());
    touch(1, TouchPhase::Began, gas);
    touch(2, TouchPhase::Began, back);
    EXPECT_TRUE(hood->gazPressed);
    EXPECT_TRUE(hood->backPressed);
    // The finger leaves the pedal before it lifts, so the release must be matched by finger and
    // not by place. The gas, held by the other finger, must not change.
    touch(2, TouchPhase::Moved, {10, 10});
    touch(2, TouchPhase::Ended, {10, 10});  // slid off and lifted elsewhere
    EXPECT_TRUE(hood->gazPressed);
    EXPECT_FALSE(hood->backPressed);
    touch(1, TouchPhase::Ended, gas);
    EXPECT_FALSE(hood->gazPressed);

    touch(1, TouchPhase::Began, gas);
    // The finger is still down here; clear has to drop the flag without waiting for a release.
    hood->clear();  // a lost release never drives the next scene
    EXPECT_FALSE(hood->gazPressed);
}

TEST_F(Hud, JumpOnThePressThenLockedUntilSixTenthsAfterTheRelease) {
    int jumps = 0;
    hood->jumpFunction = [&] { ++jumps; };
    auto jump = at(hood->jumpButton());
    touch(1, TouchPhase::Began, jump);
    EXPECT_EQ(jumps, 1);
    wait(0.5);
    touch(1, TouchPhase::Ended, jump);
    wait(0.5);
    // Half a second after the release the button is still locked. This tap neither jumps nor
    // starts the lock anew, or the tap 0.2 s later would fail too.
    tap(hood->jumpButton());
    EXPECT_EQ(jumps, 1);
    wait(0.2);
    tap(hood->jumpButton());
    EXPECT_EQ(jumps, 2);

    // Lets the lock left by the last tap run out.
    wait(1);
    touch(1, TouchPhase::Began, jump);
    touch(1, TouchPhase::Ended, {10, 300});  // released outside: unlocked all the same
    wait(0.65);
    tap(hood->jumpButton());
    // The press before the outside release was the third jump, and this tap is the fourth.
    EXPECT_EQ(jumps, 4);
}

TEST_F(Hud, TheJumpFollowsOneFingerAndSpringsBackWithItsSoundWhenThatFingerLetsGo) {
    // Clears the sound records, so that finding none below says something about this test alone.
    game::SoundManager::reset();
    int jumps = 0;
    hood->jumpFunction = [&] { ++jumps; };
    auto jump = at(hood->jumpButton());
    touch(1, TouchPhase::Began, jump);
    touch(2, TouchPhase::Began, jump);
    EXPECT_EQ(jumps, 1) << "a second finger is no second jump";
    touch(2, TouchPhase::Ended, jump);
    EXPECT_EQ(game::SoundManager::record("Pasoka"), nullptr) << "nor does its lift let go";
    touch(1, TouchPhase::Ended, jump);
    EXPECT_NE(game::SoundManager::record("Pasoka"), nullptr);
    wait(0.65);
    tap(hood->jumpButton());
    EXPECT_EQ(jumps, 2);
}

TEST_F(Hud, TheNeedleSettlesOnTheSpeedOverThirteen) {
    // The left stop, where the needle rests before any speed arrives.
    EXPECT_FLOAT_EQ(hood->speedometer().needleAngle(), -1.57f);
    hood->unpdateCarSpeed(0);
    EXPECT_FLOAT_EQ(hood->speedometer().needleAngle(), -1.57f);
    // 650 / 13 = 50 puts the needle at 0, midway between its stops. It eases towards the target,
    // hence the repeated calls and the tolerance.
    for (int i = 0; i < 20; ++i) hood->unpdateCarSpeed(650);
    EXPECT_NEAR(hood->speedometer().needleAngle(), 0, 0.02);
    // A speed far beyond the dial is held at the right stop.
    for (int i = 0; i < 60; ++i) hood->unpdateCarSpeed(1e6);
    EXPECT_NEAR(hood->speedometer().needleAngle(), 1.57f, 1e-3);
}

TEST_F(Hud, GiftsFillLeftToRightUpToThree) {
    // The fourth gift finds no free slot and leaves the count at three.
    for (int i = 0; i < 4; ++i) hood->giftHood->addGift();
    EXPECT_EQ(hood->giftHood->count, 3);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(hood->giftHood->slot(i).filled());
    hood->clear();
    EXPECT_EQ(hood->giftHood->count, 0);
    hood->giftHood->addGift();
    EXPECT_TRUE(hood->giftHood->slot(0).filled());
    EXPECT_FALSE(hood->giftHood->slot(1).filled());
}

TEST_F(Hud, TheWindowCoversTheControlsUntilTheNextScene) {
    int jumps = 0, replays = 0;
    hood->jumpFunction = [&] { ++jumps; };
    hood->restartFunction = [&] { ++replays; };
    hood->giftHood->addGift();
    // Kept to show later that clear puts the button back where the layout had it.
    float exitY = hood->exitButton().y();
    hood->showFinal();
    // Long enough for the gifts and the exit button to slide out above the top edge.
    wait(1.1);
    EXPECT_TRUE(hood->covered());
    EXPECT_FLOAT_EQ(hood->giftHood->y(), -90);
    EXPECT_FLOAT_EQ(hood->exitButton().y(), -70);
    // The button is still in its place, but the window above it takes the touch.
    tap(hood->jumpButton());
    touch(1, TouchPhase::Began, at(hood->gasPedal()));
    touch(1, TouchPhase::Ended, at(hood->gasPedal()));
    EXPECT_EQ(jumps, 0);
    EXPECT_FALSE(hood->gazPressed);
    tap(*hood->final().replayButton());
    EXPECT_EQ(replays, 1);

    hood->clear();
    EXPECT_FALSE(hood->covered());
    EXPECT_FLOAT_EQ(hood->exitButton().y(), exitY);
    EXPECT_FLOAT_EQ(hood->giftHood->y(), 10);
    EXPECT_EQ(hood->giftHood->count, 0);
    tap(hood->jumpButton());
    EXPECT_EQ(jumps, 1);
}

TEST_F(Hud, ExitIsReportedAndCalledOnTheRelease) {
    RecordedEvents analytics;
    // The 3 in the name comes from sceneId and the 2 from the gifts collected, so both must be set
    // before the exit is pressed.
    const RecordedEvents::Event close{"level_3", "close", std::nullopt, 2};
    hood->sceneId = 3;
    hood->giftHood->addGift();
    hood->giftHood->addGift();
    int exits = 0;
    hood->exitFunction = [&] {
        // Checked inside the callback, because afterwards the order of report and exit could no
        // longer be told.
        EXPECT_EQ(analytics.events, std::vector{close}) << "reported before the exit";
        ++exits;
    };
    touch(1, TouchPhase::Began, at(hood->exitButton()));
    EXPECT_EQ(exits, 0);
    EXPECT_TRUE(analytics.events.empty());
    touch(1, TouchPhase::Ended, at(hood->exitButton()));
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(analytics.events, std::vector{close});
    // Laid out for the screen: exit top right, pedals bottom right, jump bottom left.
    auto exit = at(hood->exitButton());
    EXPECT_GT(exit.x, 400);
    EXPECT_LT(exit.y, 60);
    // 50 stage units from the edge are 100 in the HUD's own layout.
    EXPECT_FLOAT_EQ(at(hood->gasPedal()).x, 480 - 50);
    EXPECT_FLOAT_EQ(at(hood->jumpButton()).y, 320 - 50);
}
