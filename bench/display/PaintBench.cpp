// Painting into a car-sized canvas: 1000 tinted, turning 64 x 64 dabs along a
// stroke, 20 to a pass (one paint step), each pass read back to main memory.
// One iteration is one pass.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/app/Runtime.h"
#include "engine/display/Image.h"
#include "engine/display/RenderTexture.h"

using namespace engine;

namespace {

// A white dab with a soft rim, premultiplied.
render::Texture softDab(int size) {
    render::Pixels p(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float dx = (float(x) + 0.5f) / float(size) * 2 - 1;
            float dy = (float(y) + 0.5f) / float(size) * 2 - 1;
            float a = std::fmin(1.0f, std::fmax(0.0f, (1.0f - std::sqrt(dx * dx + dy * dy)) * 4));
            uint8_t* out = p.at(x, y);
            out[0] = out[1] = out[2] = out[3] = uint8_t(255 * a);
        }
    return render::Texture(std::make_shared<render::GpuTexture>(std::move(p)));
}

}  // namespace

static void BM_PaintDabsInPassesOfTwenty(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    app::Runtime runtime({.width = 480, .height = 320, .hidden = true});
    if (!runtime.ok()) {
        state.SkipWithError(runtime.error().c_str());
        return;
    }
    display::RenderTexture canvas(730, 382);
    display::Image dab(softDab(64));
    dab.setPivot(32, 32);
    const uint32_t colors[] = {0xcc3300, 0x2080ff, 0x30c040, 0xffcc00};
    int dabIndex = 0;
    for (auto _ : state) {
        canvas.drawBundled([&] {
            for (int i = 0; i < 20; ++i, dabIndex = (dabIndex + 1) % 1000) {
                // A looping stroke over the canvas, a few points between dabs.
                float t = float(dabIndex) / 1000.0f * 6.2832f;
                dab.setPosition(365 + 300 * std::sin(t * 2), 191 + 150 * std::sin(t * 3));
                dab.setRotation(dab.rotation() + 0.2f);
                dab.setColor(colors[dabIndex % 4]);
                canvas.draw(dab, dabIndex % 2 ? 1.0f : 0.5f);
            }
        });
    }
    state.counters["budget"] = 1.0;
}
BENCHMARK(BM_PaintDabsInPassesOfTwenty)->Unit(benchmark::kMillisecond)->UseRealTime();
