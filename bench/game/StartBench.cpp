// Cold start of the application headless: from the end of the preloader to
// the first frame of the start screen, and the load of "startAssets" alone.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/app/Files.h"
#include "engine/app/MainQueue.h"
#include "engine/assets/AssetManager.h"
#include "game/Application.h"
#include "game/Launcher.h"
#include "game/Main.h"
#include "game/utils/AssetsOrganizer.h"

namespace {

void useAppFolder() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::app::Files::setAppDir(APP_DIR);
    engine::app::Files::setStorageDir(std::filesystem::temp_directory_path() / "bench-storage");
}

template <class Done>
void frameUntil(game::Application& app, Done done) {
    while (!done()) {
        app.frame(1.0 / 60);
        std::this_thread::yield();
    }
}

}  // namespace

static void BM_ColdStartToStartScreen(benchmark::State& state) {
    useAppFolder();
    for (auto _ : state) {
        state.PauseTiming();
        auto app = std::make_unique<game::Application>(
            engine::app::Runtime::Options{.width = 960, .height = 640, .hidden = true});
        app->runtime().useManualClock();
        game::Main::launch(*app);
        // The preloader's 145 frames are not counted: start-up never proceeds sooner.
        frameUntil(*app, [] { return game::Launcher::instance != nullptr; });
        state.ResumeTiming();
        frameUntil(*app, [] { return game::Launcher::instance->startWindow() != nullptr; });
        app->frame(1.0 / 60);
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
    state.counters["budget"] = 500;
}
BENCHMARK(BM_ColdStartToStartScreen)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_LoadStartAssets(benchmark::State& state) {
    useAppFolder();
    game::Application app({.width = 960, .height = 640, .hidden = true});
    for (auto _ : state) {
        engine::assets::AssetManager assets;
        game::AssetsOrganizer organizer;
        organizer.setup(&assets);
        bool done = false;
        organizer.load(game::AssetsOrganizer::START_ASSETS, [&] { done = true; });
        while (!done) {
            engine::app::MainQueue::shared().drain();
            std::this_thread::yield();
        }
    }
    state.counters["budget"] = 200;
}
BENCHMARK(BM_LoadStartAssets)->Unit(benchmark::kMillisecond)->Iterations(5);
