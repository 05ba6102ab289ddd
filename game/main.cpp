// The game's executable: opens the window and runs the frame loop with the GPU
// display list. The stage is laid out at 480 x 320 points and stretched over
// the window.
#include <cstdio>

#include "engine/app/Runtime.h"
#include "engine/display/DisplayList.h"

int main() {
    engine::app::Runtime runtime({});
    if (!runtime.ok()) {
        std::fprintf(stderr, "%s\n", runtime.error().c_str());
        return 1;
    }
    engine::display::DisplayList gpu(480, 320);
    auto fit = [&](int width, int height) {
        gpu.setViewport(0, 0, width, height);
        gpu.setWindowHeight(height);
    };
    engine::app::ScreenInfo screen = runtime.screen();
    fit(screen.width, screen.height);
    runtime.onResize = fit;
    runtime.onPointer = [&](int id, engine::app::PointerPhase phase, float x, float y) {
        gpu.touch(id, engine::display::TouchPhase(int(phase)), x, y);
    };
    runtime.onFrame = [&](double seconds) {
        gpu.advanceTime(seconds);
        gpu.render();
        runtime.swapBuffers();
    };
    gpu.start();
    runtime.run();
    return 0;
}
