// The autoplay tool's road into the scenes, on the running game: it goes by the start screen's
// play button, so no start screen stays under the screens that follow.
#include "game/window/Map.h"
#include "game/window/Start.h"
#include "tests/game/RunningGame.h"
#include "tools/autoplay/SceneRoad.h"

using AutoplayRoad = RunningGame;

TEST_F(AutoplayRoad, LeavesNoStartScreenUnderTheMap) {
    std::string error;
    ASSERT_TRUE(autoplay::goToMap(*app, 0, error)) << error;
    game::Launcher& root = *game::Launcher::instance;
    EXPECT_TRUE(shown(root.map()));
    EXPECT_FALSE(shown(root.startWindow())) << "it would show where a scene draws nothing";
}
