// The sound of a scene on the real application: its music, started by the start trigger and
// stopped at the finish and on exit, and a positional loop that follows the car, falls silent in
// the background and ends with the scene.
#include <stdexcept>

#include "engine/assets/AssetManager.h"
#include "engine/physics/Body.h"
#include "game/Game.h"
#include "game/Launcher.h"
#include "game/physics/Car.h"
#include "game/tools/display/SimpleButton.h"
#include "game/tools/utils/SoundManager.h"
#include "game/utils/DistanceSoundMgr.h"
#include "game/utils/GameMusic.h"
#include "game/view/Hood.h"
#include "tests/game/RunningGame.h"

using game::Launcher;

namespace {

class LevelAudio : public RunningGame {
protected:
    void SetUp() override {
        RunningGame::SetUp();
        ASSERT_TRUE(byTheRootToTheMap(1));
        ASSERT_TRUE(playScene(0));
    }
    static Launcher* root() { return Launcher::instance; }
    static game::Game* level() { return root()->game(); }
    static bool musicPlays() {
        const auto* record = game::SoundManager::record("lev_01");
        return record && record->loop && record->loop->playing();
    }
    // The loop the test registers on the car's own body, among the scene's own loops.
    static const game::DistanceLoop& loop() {
        for (const auto& loop : level()->distanceSounds->loops())
            if (loop.itemBody.lock() == level()->car->carbody) return loop;
        throw std::logic_error("the car's loop is not registered");
    }
    static bool loopPlays() { return loop().chanel && loop().chanel->playing(); }
};

}  // namespace

TEST_F(LevelAudio, TheStartTriggerPlaysTheMusicAndTheFinishAndTheExitStopIt) {
    EXPECT_NE(root()->assets->getSound("lev_01"), nullptr);  // prepared before the opening
    level()->onStart();
    ASSERT_TRUE(musicPlays());
    level()->onFinish();
    EXPECT_FALSE(musicPlays());
    level()->onStart();  // the scene played again
    ASSERT_TRUE(musicPlays());
    tap(level()->menu()->exitButton());
    EXPECT_FALSE(musicPlays());
}

TEST_F(LevelAudio, ALoopBesideTheCarIsSilentInTheBackgroundAndEndsWithTheScene) {
    game::Car& car = *level()->car;
    level()->distanceSounds->registerLoop(
        car.carbody->position(), root()->assets->getSound("medinis_01"), 1000, 1, car.carbody);
    runFor(0.1);
    ASSERT_TRUE(loopPlays());
    root()->activate(false);
    EXPECT_FALSE(loopPlays());
    root()->activate(true);
    runFor(0.1);
    EXPECT_TRUE(loopPlays());
    auto channel = *loop().chanel;
    level()->onFinish();
    runFor(0.1);
    EXPECT_TRUE(channel.playing());  // the scene is not left yet
    tap(level()->menu()->exitButton());
    runFor(1.5);
    ASSERT_FALSE(level()->isSetUp());
    EXPECT_FALSE(channel.playing());
    EXPECT_TRUE(level()->distanceSounds->loops().empty());
}
