// Starts the real application headless from its baked application folder,
// waits for the start screen and taps play through the engine's touch input.
#include "game/Launcher.h"
#include "game/tools/display/SimpleButton.h"
#include "game/view/Black.h"
#include "game/view/CarWite.h"
#include "game/window/Start.h"
#include "tests/game/RunningGame.h"

using EndToEnd = RunningGame;

TEST_F(EndToEnd, StartsToTheStartScreenAndPlayFadesThroughTheBlackCover) {
    // The preloader runs 145 frames at 40 per second, then the first group loads.
    ASSERT_TRUE(runUntil([] {
        return game::Launcher::instance && game::Launcher::instance->startWindow();
    })) << "the start screen never appeared";
    EXPECT_FLOAT_EQ(app->runtime().frameRate(), 60);
    game::Start* start = game::Launcher::instance->startWindow();
    ASSERT_TRUE(runUntil([&] {
        auto* play = start->playButton();
        return play && play->scaleX() > 1.19f;
    })) << "the play button never grew in";

    tap(*start->playButton());
    game::Black* black = game::Launcher::instance->black.get();
    ASSERT_NE(black, nullptr);
    EXPECT_EQ(black->parent(), start);
    ASSERT_TRUE(runUntil([&] { return black->alpha() >= 1; })) << "the cover never closed";
    EXPECT_TRUE(black->car()->visible());
}
