// One frame of the tween engine with 10000 running tweens, each moving a
// plain float field through its accessor, curves mixed.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/anim/TweenManager.h"

namespace {

using engine::anim::Ease;
using engine::anim::TweenManager;

struct Mover : engine::anim::Tweenable {
    float x = 0;
    Mover() { exposeFloat("x", &x); }
};

void BM_AdvanceRunningTweens(benchmark::State& state) {
    constexpr int COUNT = 10000;
    constexpr double FRAME = 1.0 / 60;
    std::vector<std::unique_ptr<Mover>> movers;
    TweenManager tweens;
    for (int i = 0; i < COUNT; ++i) {
        movers.push_back(std::make_unique<Mover>());
        const auto curve = static_cast<Ease>(i % (static_cast<int>(Ease::ElasticInOut) + 1));
        tweens.to(*movers.back(), 1e9, {.to = {{"x", 100}}, .ease = curve});
    }
    tweens.advanceTime(FRAME);  // every tween has started
    for (auto _ : state) tweens.advanceTime(FRAME);
    benchmark::DoNotOptimize(movers.front()->x);
    state.counters["tweens"] = static_cast<double>(tweens.size());
    state.counters["budget"] = 1.0;
}
BENCHMARK(BM_AdvanceRunningTweens)->Unit(benchmark::kMillisecond);

}  // namespace
