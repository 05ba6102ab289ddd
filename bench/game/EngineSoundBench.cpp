// One block of a sample-fed sound: the variable-speed player writes 2048 frames of a one-second
// loop stepped at a play speed, as it answers every request of the audio layer (budget: 200
// microseconds a block).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/audio/SampleBlockQueue.h"
#include "engine/audio/Sound.h"
#include "game/tools/utils/AudioSpeed.h"

namespace {

using engine::audio::Sound;

std::shared_ptr<Sound> hum() {
    std::vector<float> samples;
    for (int i = 0; i < Sound::SAMPLE_RATE; ++i) {
        const float v = 0.3f * float(std::sin(i * 0.01));
        samples.insert(samples.end(), {v, v});
    }
    return Sound::fromSamples(std::move(samples));
}

void BM_EngineSoundBlock(benchmark::State& state) {
    game::AudioSpeed player(hum(), nullptr);
    player.setSpeed(state.range(0) / 100.0);
    player.play(true);
    std::vector<float> block(engine::audio::SampleBlockQueue::BLOCK_SAMPLES);
    for (auto _ : state) {
        benchmark::DoNotOptimize(player.fill(block));
        benchmark::ClobberMemory();
    }
    state.counters["budget"] = 200;
}

}  // namespace

// Play speeds in hundredths: a slow, the sound's own and a fast, backwards pitch.
BENCHMARK(BM_EngineSoundBlock)->Arg(73)->Arg(100)->Arg(-230)->Unit(benchmark::kMicrosecond);
