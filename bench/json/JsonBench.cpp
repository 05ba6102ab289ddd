// Bounded parsing of outside JSON: a flat array of 100000 empty objects, the
// shape that makes a parser rescanning its containers take quadratic time.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/json/Bounded.h"

namespace {

constexpr int OBJECTS = 100000;

void BM_ParseBoundedFlatArray(benchmark::State& state) {
    std::string text = "[{}";
    for (int i = 1; i < OBJECTS; ++i) text += ", {}";
    text += "]";
    for (auto _ : state) {
        auto value = engine::json::parseBounded(text);
        benchmark::DoNotOptimize(value.size());
    }
    state.counters["budget"] = 50;
}
BENCHMARK(BM_ParseBoundedFlatArray)->Unit(benchmark::kMillisecond);

}  // namespace
