// Starts the real application headless from its baked application folder,
// waits for the start screen and taps play through the engine's touch input.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/app/Files.h"
#include "engine/display/Stage.h"
#include "game/Application.h"
#include "game/Launcher.h"
#include "game/Main.h"
#include "game/tools/display/SimpleButton.h"
#include "game/view/Black.h"
#include "game/view/CarWite.h"
#include "game/window/Start.h"

namespace fs = std::filesystem;

namespace {

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        storage = fs::temp_directory_path() / ("e2e-storage-" + std::to_string(::getpid()));
        fs::remove_all(storage);
        engine::app::Files::setAppDir(APP_DIR);
        engine::app::Files::setStorageDir(storage);
        app = std::make_unique<game::Application>(
            engine::app::Runtime::Options{.width = 960, .height = 640, .hidden = true});
        ASSERT_TRUE(app->ok()) << app->runtime().error();
        app->runtime().useManualClock();
        game::Main::launch(*app);
    }
    void TearDown() override {
        app.reset();
        engine::app::Files::setAppDir({});
        engine::app::Files::setStorageDir({});
        fs::remove_all(storage);
    }

    // Runs 40-per-second frames until `done` or a generous real-time limit;
    // loads finish on worker threads, so each frame also gives them a moment.
    bool runUntil(const std::function<bool()>& done, double maxSeconds = 30) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            app->frame(1.0 / 40);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Taps a display object of the GPU layer at its origin with the mouse.
    void tap(engine::display::DisplayObject& target) {
        auto stagePoint = target.localToGlobal({0, 0});
        auto& gpu = app->gpu();
        auto screen = app->runtime().screen();
        (void)screen;
        float x = stagePoint.x, y = stagePoint.y;
        auto viewport = viewportOf();
        float px = viewport.x + x * viewport.width / gpu.stage().stageWidth();
        float py = viewport.y + y * viewport.height / gpu.stage().stageHeight();
        SDL_Event down{}, up{};
        down.type = SDL_MOUSEBUTTONDOWN;
        down.button.button = SDL_BUTTON_LEFT;
        down.button.x = int(px), down.button.y = int(py);
        up = down;
        up.type = SDL_MOUSEBUTTONUP;
        app->runtime().handleEvent(down);
        app->frame(1.0 / 40);
        app->runtime().handleEvent(up);
    }

    engine::render::Rect viewportOf() {
        // The viewport fills the window once the stage has been stretched to it.
        auto screen = app->runtime().screen();
        return {0, 0, float(screen.width), float(screen.height)};
    }

    fs::path storage;
    std::unique_ptr<game::Application> app;
};

}  // namespace

TEST_F(EndToEnd, StartsToTheStartScreenAndPlayFadesThroughTheBlackCover) {
    // The preloader runs 145 frames at 40 per second, then the first group loads.
    ASSERT_TRUE(runUntil([] { return game::Launcher::instance && game::Launcher::instance->startWindow(); }))
        << "the start screen never appeared";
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
