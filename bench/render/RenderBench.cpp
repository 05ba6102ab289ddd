// 1000 rotating atlas images drawn at 960x640 through Mesa's software renderer.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/app/MainQueue.h"
#include "engine/app/Runtime.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/DisplayList.h"
#include "engine/display/Image.h"
#include "engine/render/Gl.h"

using namespace engine;

static void BM_ThousandRotatingImages(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    app::Runtime runtime({.width = 960, .height = 640, .hidden = true});
    if (!runtime.ok()) {
        state.SkipWithError(runtime.error().c_str());
        return;
    }
    assets::AssetManager assets;
    assets.enqueue(std::string(FIXTURES_DIR) + "/atlas");
    bool loaded = false;
    assets.loadQueue({}, [&] { loaded = true; });
    while (!loaded) {
        app::MainQueue::shared().drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    display::DisplayList list(480, 320);
    list.setViewport(0, 0, 960, 640);
    list.setWindowHeight(640);
    list.start();
    const char* names[] = {"red", "blue_trimmed", "anim/green_01", "anim/green_02"};
    std::vector<display::Image*> images;
    for (int i = 0; i < 1000; ++i) {
        auto* img = list.stage().add<display::Image>(assets.getTexture(names[i % 4]));
        img->setPivot(16, 16);
        img->setPosition(float(i % 40) * 12, float(i / 40) * 13);
        images.push_back(img);
    }
    float angle = 0;
    for (auto _ : state) {
        angle += 0.05f;
        for (auto* img : images) img->setRotation(angle);
        list.render();
        glFinish();  // count the GPU's work, not just the submission
    }
    state.counters["draw_calls"] = list.drawCalls();
    state.counters["draw_calls_budget"] = 2;
    state.counters["budget"] = 8;
}
BENCHMARK(BM_ThousandRotatingImages)->Unit(benchmark::kMillisecond)->UseRealTime();
