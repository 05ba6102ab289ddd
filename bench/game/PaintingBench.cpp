// Painting in the garage of the running game at 960 x 640: one 30 ms paint tick of the heaviest
// spray can, a fast finger moving 60 units a tick (budget: 1 ms), and a whole garage frame drawn
// while the finger paints, the clipped body redrawn every frame (budget: 8 ms).
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/Files.h"
#include "engine/app/Timers.h"
#include "game/Application.h"
#include "game/Launcher.h"
#include "game/Main.h"
#include "game/physics/CarSetup.h"
#include "game/utils/DrawManager.h"
#include "game/view/GarageHood.h"
#include "game/window/Garage.h"
#include "tools/autoplay/SceneRoad.h"

namespace {

// The largest spatters, drawn two to a tick; measured the slowest of the nine tools.
const char* const HEAVIEST = "draw_spray_8";
constexpr float FINGER_STEP = 60;  // units a fast finger moves in one tick

// The running game with the first shelf car in the garage, its entry fade over, and a stroke of
// `tool` under way on the car.
std::unique_ptr<game::Application> paintingGarage(const char* tool) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::app::Files::setAppDir(APP_DIR);
    engine::app::Files::setStorageDir(std::filesystem::temp_directory_path() / "bench-storage");
    auto app = std::make_unique<game::Application>(
        engine::app::Runtime::Options{.width = 960, .height = 640, .hidden = true});
    app->runtime().useManualClock();
    game::Main::launch(*app);
    game::Launcher* root = nullptr;
    if (!autoplay::runUntil(*app, [&] {
            root = game::Launcher::instance;
            return root && root->garageGroupLoaded();
        }))
        return nullptr;
    root->fromShelfToGarage(game::CarSetup::instance->cars[0]->clone());
    if (!autoplay::runUntil(*app, [&] { return root->garage() && !root->garage()->cover(); }))
        return nullptr;
    auto& manager = *game::DrawManager::instance;
    // The particles fly in the painting table's layer; the HUD stands in for it when none is there.
    if (!manager.table) manager.table = root->garage()->hood;
    manager.start();
    manager.setBrush(tool);
    manager.setColor(0x00a6ed);
    manager.touchPoint = manager.lastPoint = {-300, -60};
    manager.touchDown();
    return app;
}

// The next finger point of a stroke sweeping to and fro across the body.
engine::render::Point sweep(int step) {
    const float x = float(std::fmod(step * FINGER_STEP, 1200.0f));
    return {x < 600 ? x - 300 : 900 - x, -60 + float(step % 7) * 15};
}

}  // namespace

static void BM_PaintTickOfTheHeaviestCan(benchmark::State& state) {
    auto app = paintingGarage(HEAVIEST);
    if (!app) return state.SkipWithError("the garage never showed");
    auto& manager = *game::DrawManager::instance;
    auto& timers = engine::app::Timers::shared();
    int64_t now = timers.now();
    int step = 0;
    for (auto _ : state) {
        manager.touchPoint = sweep(++step);
        timers.update(now += 30);
    }
    manager.touchRelease();
    state.counters["budget"] = 1;
}
BENCHMARK(BM_PaintTickOfTheHeaviestCan)->Unit(benchmark::kMillisecond);

static void BM_GarageFrameWhilePainting(benchmark::State& state) {
    auto app = paintingGarage(HEAVIEST);
    if (!app) return state.SkipWithError("the garage never showed");
    auto& manager = *game::DrawManager::instance;
    int step = 0;
    for (auto _ : state) {
        manager.touchPoint = sweep(++step);
        app->frame(1.0 / 60);
    }
    manager.touchRelease();
    state.counters["budget"] = 8;
}
BENCHMARK(BM_GarageFrameWhilePainting)->Unit(benchmark::kMillisecond);
