// One frame of 50 playing armatures of 20 bones each: every bone animated in
// translation, rotation and scale, every bone showing a picture, a quarter of
// the slots fading in colour.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/MainQueue.h"
#include "engine/skeleton/SkeletonFactory.h"
#include "engine/skeleton/SkeletonPack.h"

namespace {

using engine::skeleton::Armature;
using engine::skeleton::SkeletonFactory;

constexpr int ARMATURES = 50;
constexpr int BONES = 20;

std::string benchJson() {
    std::string bones, slots, timelines, colors;
    for (int i = 0; i < BONES; ++i) {
        std::string name = "\"b" + std::to_string(i) + "\"";
        std::string sep = i ? ", " : "";
        bones += sep + "{\"name\": " + name +
                 (i ? ", \"parent\": \"b" + std::to_string((i - 1) / 2) + "\"" : std::string()) +
                 ", \"x\": 12, \"rotation\": 15}";
        slots += sep + "{\"name\": " + name + ", \"bone\": " + name +
                 ", \"displays\": [{\"name\": \"body\"}]}";
        timelines += sep + name +
                     ": {\"translate\": [{\"time\": 0}, {\"time\": 0.5, \"x\": 4, \"y\": 2}, "
                     "{\"time\": 1}], \"rotate\": [{\"time\": 0}, {\"time\": 0.5, \"angle\": 20, "
                     "\"curve\": [0.42, 0, 0.58, 1]}, {\"time\": 1}], \"scale\": [{\"time\": 0}, "
                     "{\"time\": 1, \"x\": 1.2, \"y\": 0.8}]}";
        if (i % 4 == 0)
            colors += std::string(colors.empty() ? "" : ", ") + name +
                      ": {\"color\": [{\"time\": 0, \"color\": [1, 1, 1, 1]}, "
                      "{\"time\": 1, \"color\": [1, 0.5, 0.5, 0.5]}]}";
    }
    return R"({"version": 1, "atlas": [{"name": "body", "x": 0, "y": 0, "width": 24, "height": 16}],
              "armatures": [{"name": "Tree", "bones": [)" +
           bones + "], \"slots\": [" + slots +
           "], \"animations\": [{\"name\": \"move\", \"duration\": 1, \"loop\": 0, \"bones\": {" +
           timelines + "}, \"slots\": {" + colors + "}}]}]}";
}

std::vector<uint8_t> benchPack() {
    std::ifstream in(std::string(FIXTURES_DIR) + "/skeleton/walker_atlas.png", std::ios::binary);
    std::vector<uint8_t> atlas{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
    std::string error;
    auto packed = engine::skeleton::SkeletonPack::write(atlas, benchJson(), &error);
    if (!packed) throw std::runtime_error(error);
    return *packed;
}

void BM_AdvanceArmatures(benchmark::State& state) {
    SkeletonFactory factory;
    bool done = false, ok = false;
    factory.parseData(benchPack(), [&](bool good) { done = true, ok = good; });
    while (!done) {
        if (engine::app::MainQueue::shared().drain() == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!ok) {
        state.SkipWithError("the bench pack did not decode");
        return;
    }
    std::vector<std::unique_ptr<Armature>> armatures;
    for (int i = 0; i < ARMATURES; ++i) {
        armatures.push_back(factory.buildArmature("Tree"));
        armatures.back()->play("move");
        armatures.back()->advanceTime(i * 0.013);  // spread over the animation
    }
    for (auto _ : state)
        for (auto& a : armatures) a->advanceTime(1.0 / 60);
    benchmark::DoNotOptimize(armatures.front()->bones().back()->worldMatrix().tx);
    state.counters["bones"] = double(ARMATURES * armatures.front()->bones().size());
    state.counters["budget"] = 200;
}
BENCHMARK(BM_AdvanceArmatures)->Unit(benchmark::kMicrosecond);

}  // namespace
