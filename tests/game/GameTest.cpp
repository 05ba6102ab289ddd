// The level run on the real application, headless with a manual clock: the root's roads into a
// scene and out of it by exit, next and replay, each road once however often it is tapped, and
// a level file that cannot be played leading back to the map.
#include <filesystem>
#include <fstream>

#include "engine/anim/AnimationClock.h"
#include "engine/physics/Body.h"
#include "engine/physics/Space.h"
#include "game/Game.h"
#include "game/Launcher.h"
#include "game/garage/items/Flame.h"
#include "game/garage/items/Item.h"
#include "game/garage/items/ItemFactory.h"
#include "game/physics/Car.h"
#include "game/physics/CarBody.h"
#include "game/proxy/GroundData2.h"
#include "game/proxy/GroundProxy.h"
#include "game/tools/display/SimpleButton.h"
#include "game/utils/GroundManager.h"
#include "game/utils/ParticlesManager.h"
#include "game/view/Hood.h"
#include "game/view/Pedal.h"
#include "game/window/Final.h"
#include "tests/game/RunningGame.h"

using game::Game;
using game::Launcher;

namespace {

class LevelRun : public RunningGame {
protected:
    void SetUp() override {
        RunningGame::SetUp();
        ASSERT_TRUE(byTheRootToTheMap(1));
    }
    static Launcher* root() { return Launcher::instance; }
    static Game* level() { return root()->game(); }

    bool onRoot() const { return level() && level()->parent() == root(); }
};

}  // namespace

TEST_F(LevelRun, ExitLeadsToTheMapOnceHoweverOftenItIsTapped) {
    ASSERT_TRUE(playScene(0));
    int exits = 0;
    level()->exitGame = [&] { ++exits; };
    auto& hood = *level()->menu();
    press(at(hood.gasPedal()));
    runFor(1);
    EXPECT_GT(level()->car->position().x, level()->groundManager->startPosition().x + 100);
    tap(hood.exitButton());
    tap(hood.exitButton());  // lands on the black cover
    runFor(1.5);
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(level()->isSetUp());
    EXPECT_FALSE(level()->isArmed());
    EXPECT_EQ(level()->car->space(), nullptr);
}

TEST_F(LevelRun, TheWindowComesThreeSecondsAfterTheFinishAndNextGoesOnce) {
    ASSERT_TRUE(playScene(0));
    int nexts = 0, gifts = -1;
    level()->showNextPoint = [&](int scene, int count) {
        ++nexts;
        gifts = count;
        EXPECT_EQ(scene, 0);
    };
    level()->onFinish();
    EXPECT_TRUE(level()->car->breakOn);
    runFor(2.8);
    EXPECT_FALSE(level()->menu()->covered());
    runFor(0.4);
    ASSERT_TRUE(level()->menu()->covered());
    runFor(0.6);  // the window pops in
    auto* next = level()->menu()->final().nextButton();
    tap(*next);
    tap(*next);
    runFor(1.5);
    EXPECT_EQ(nexts, 1);
    EXPECT_EQ(gifts, 0);
    EXPECT_FALSE(level()->isSetUp());
}

TEST_F(LevelRun, ALevelLeftBeforeItsEndWindowNeverShowsThatWindowOverTheNext) {
    ASSERT_TRUE(playScene(0));
    level()->onFinish();
    tap(level()->menu()->exitButton());
    runFor(1.5);
    ASSERT_FALSE(level()->isSetUp());
    ASSERT_TRUE(playScene(1));
    runFor(2);
    EXPECT_FALSE(level()->menu()->covered());
    EXPECT_EQ(level()->menu()->final().stage(), nullptr);
}

TEST_F(LevelRun, ReplayRebuildsTheSceneFromItsRecordWithThePedalsUp) {
    ASSERT_TRUE(playScene(0));
    auto* record = root()->levels()->scenes.at(0).get();
    auto& hood = *level()->menu();
    press(at(hood.gasPedal()));  // held through the finish: its release is never seen
    level()->onFinish();
    runFor(3.8);
    auto* replay = hood.final().replayButton();
    mouse(SDL_MOUSEBUTTONUP, {0, 0});
    tap(*replay);
    tap(*replay);
    runFor(1);
    ASSERT_TRUE(level()->isSetUp());
    EXPECT_FALSE(hood.gazPressed);
    EXPECT_FALSE(hood.covered());
    EXPECT_FALSE(level()->car->breakOn);
    EXPECT_EQ(root()->levels()->scenes.size(), 1u);
    EXPECT_EQ(root()->levels()->scenes.at(0).get(), record);
    EXPECT_NEAR(level()->car->position().x, level()->groundManager->startPosition().x, 50);
}

TEST_F(LevelRun, BackgroundStopsTheLoopAndTheReturnArmsItAgain) {
    ASSERT_TRUE(playScene(0));
    root()->activate(false);
    EXPECT_FALSE(level()->isArmed());
    EXPECT_FALSE(level()->groundManager->gameOn);
    root()->activate(true);
    EXPECT_TRUE(level()->isArmed());
    EXPECT_TRUE(level()->groundManager->gameOn);
}

TEST_F(LevelRun, ACameraShiftOfATriggerEndsWithItsScene) {
    // Left once the shift has eased in, and while it is still easing in.
    for (double shifted : {2.5, 0.2}) {
        SCOPED_TRACE(shifted);
        ASSERT_TRUE(playScene(0));
        level()->camera->setXofset(300);  // as a level trigger does
        runFor(shifted);
        EXPECT_GT(level()->camera->ofsX_add, 0);
        tap(level()->menu()->exitButton());
        runFor(1.5);
        ASSERT_TRUE(playScene(1));
        EXPECT_EQ(level()->camera->ofsX_add, 0);
        runFor(2);
        EXPECT_EQ(level()->camera->ofsX_add, 0);
        tap(level()->menu()->exitButton());
        runFor(1.5);
    }
}

TEST_F(LevelRun, ALevelThatCannotBePlayedLeadsBackToTheMap) {
    root()->onSceneSelect(9);  // there is no tenth level file
    EXPECT_TRUE(runUntil([] { return level() && !level()->parent(); }, 10));
    EXPECT_FALSE(level()->isSetUp());
}

TEST_F(LevelRun, ARocketOnTheCarPuffsWhileTheGasIsHeldAndItsEmitterOutlivesTheScene) {
    auto* rocket = root()->car()->carBodySprite->itemsHolder->addChild(
        game::ItemFactory::create("Rocket1", *root()->assets));
    rocket->setOnCar(true);
    rocket->flameTurn("on");
    ASSERT_TRUE(playScene(0));
    const auto& records = root()->particleManager->emmits();
    ASSERT_EQ(records.size(), 1u);
    auto* emitter = records.front().system.get();
    ASSERT_NE(emitter, nullptr);
    EXPECT_NE(emitter->parent(), nullptr);  // in front of the car
    // Off at the start and at every frame without a pedal: each frame's "off" shrinks it anew.
    EXPECT_NEAR(rocket->flame()->scaleX(), game::Item::FLAME_OFF_SCALE, 1e-2);

    press(at(level()->menu()->gasPedal()));
    runFor(2);
    EXPECT_TRUE(rocket->flame()->visible());
    EXPECT_NEAR(rocket->flame()->scaleX(), 1, 1e-2);
    EXPECT_LT(emitter->interval, 0.1);  // the power has risen towards 40
    EXPECT_GT(emitter->numChildren(), 5);

    tap(level()->menu()->exitButton());
    runFor(1.5);
    ASSERT_FALSE(level()->isSetUp());
    ASSERT_EQ(records.front().system.get(), emitter);  // not disposed with the car plane
    EXPECT_EQ(emitter->parent(), nullptr);
    EXPECT_FALSE(engine::anim::AnimationClock::shared().contains(emitter));
}
