// One level frame of the first scene with the gas held: logic alone (physics, drive, sync,
// camera, streaming, background, HUD) and the whole frame drawn at 960 x 640; and a scene's
// start from the map's tap to its first frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/Files.h"
#include "engine/app/Timers.h"
#include "game/Application.h"
#include "game/Game.h"
#include "game/Launcher.h"
#include "game/Main.h"
#include "game/view/Hood.h"
#include "tools/autoplay/SceneRoad.h"

namespace {

// The running game in the first scene, gas held, driven a few seconds in.
std::unique_ptr<game::Application> drivingGame() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::app::Files::setAppDir(APP_DIR);
    engine::app::Files::setStorageDir(std::filesystem::temp_directory_path() / "bench-storage");
    auto app = std::make_unique<game::Application>(
        engine::app::Runtime::Options{.width = 960, .height = 640, .hidden = true});
    app->runtime().useManualClock();
    game::Main::launch(*app);
    std::string error;
    if (!autoplay::goToScene(*app, 0, 0, error)) return nullptr;
    game::Launcher::instance->game()->menu()->gazPressed = true;
    for (int i = 0; i < 180; ++i) app->frame(1.0 / 60);
    return app;
}

}  // namespace

static void BM_LevelFrameLogic(benchmark::State& state) {
    auto app = drivingGame();
    if (!app) return state.SkipWithError("the scene never started");
    game::Game& level = *game::Launcher::instance->game();
    int64_t now = engine::app::Timers::shared().now();
    for (auto _ : state) level.frame(now += 16);
    state.counters["budget"] = 1000;
}
BENCHMARK(BM_LevelFrameLogic)->Unit(benchmark::kMicrosecond);

static void BM_LevelFrameDrawn(benchmark::State& state) {
    auto app = drivingGame();
    if (!app) return state.SkipWithError("the scene never started");
    int drawCalls = 0;
    for (auto _ : state) {
        app->frame(1.0 / 60);
        drawCalls = std::max(drawCalls, app->gpu().drawCalls());
    }
    state.counters["budget"] = 8;
    state.counters["draw_calls"] = drawCalls;
    state.counters["draw_calls_budget"] = 25;
}
BENCHMARK(BM_LevelFrameDrawn)->Unit(benchmark::kMillisecond);

static void BM_SceneStart(benchmark::State& state) {
    auto app = drivingGame();
    if (!app) return state.SkipWithError("the scene never started");
    auto& root = *game::Launcher::instance;
    for (auto _ : state) {
        state.PauseTiming();
        root.game()->exitLevel();
        for (int i = 0; i < 90; ++i) app->frame(1.0 / 60);
        state.ResumeTiming();
        root.onSceneSelect(0);
        app->frame(1.0 / 60);
    }
    state.counters["budget"] = 300;
}
BENCHMARK(BM_SceneStart)->Unit(benchmark::kMillisecond)->Iterations(5);
