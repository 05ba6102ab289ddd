#pragma once
// The runtime the game runs on: the window and frame loop, the GPU display
// list with its stage, the native overlay layer above it, the audio device,
// and the clocks every frame advances (delays, tweens, the animation clock
// while the GPU display list runs).

#include <functional>
#include <memory>

#include "engine/app/Runtime.h"
#include "engine/display/DisplayList.h"
#include "engine/overlay/OverlayLayer.h"

namespace engine::audio {
class AudioDevice;
}

namespace game {

class Application {
public:
    explicit Application(const engine::app::Runtime::Options& options);
    ~Application();

    // The running application, set by its constructor; nullptr when there is none.
    static Application* current();

    bool ok() const { return runtime_.ok(); }
    engine::app::Runtime& runtime() { return runtime_; }
    engine::display::DisplayList& gpu() { return *gpu_; }
    engine::overlay::OverlayLayer& overlay() { return *overlay_; }
    // nullptr when no audio device could be opened (the game runs silent).
    engine::audio::AudioDevice* audio() { return audio_.get(); }

    // After a lost GL context, once the GPU objects are forgotten: textures
    // are uploaded again by their owner.
    std::function<void()> onContextLost;

    // Fits the GPU stage's aspect into the window, centred.
    void fitViewport();
    // Runs frames until quit.
    void run() { runtime_.run(); }
    // One frame with the given frame time (tests).
    void frame(double seconds) { runtime_.runFrame(seconds); }

private:
    void onFrame(double seconds);

    engine::app::Runtime runtime_;
    std::unique_ptr<engine::display::DisplayList> gpu_;
    std::unique_ptr<engine::overlay::OverlayLayer> overlay_;
    std::unique_ptr<engine::audio::AudioDevice> audio_;
};

}  // namespace game
