// Flushing one changed 10 KB value, as the game does after each finished scene.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/store/Store.h"

namespace {

void BM_StoreFlush10KB(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "store-bench-XXXXXX");
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    const std::filesystem::path dir = pattern;
    {
        engine::store::Store store("map_state", dir);
        const std::string filler(10 * 1024, 'x');
        int round = 0;
        for (auto _ : state) {
            store.set("map", nlohmann::json::array({++round, filler}));
            if (!store.flush()) state.SkipWithError("flush failed");
        }
    }
    std::filesystem::remove_all(dir);
    state.counters["budget"] = 5.0;
}
BENCHMARK(BM_StoreFlush10KB)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
