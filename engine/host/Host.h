#pragma once
// The running application: the window and frame loop, the GPU display list
// with its stage, the native overlay layer above it, the audio device, the
// URL loader, the web views' pending work, and the clocks every frame
// advances (timers, tweens, the animation clock while the GPU display list
// runs). A game configures it with its stage size.
//
// While a host lives, AnimationClock::shared(), TweenManager::shared() and
// Timers::shared() are its own, so a new host starts with fresh clocks; when
// it goes, they return to what they were before it (the process's default
// instances when no other host runs). The main queue stays the process's:
// worker threads post to it and may outlive a host.

#include <memory>

#include "engine/anim/AnimationClock.h"
#include "engine/anim/TweenManager.h"
#include "engine/app/Runtime.h"
#include "engine/app/Timers.h"
#include "engine/display/DisplayList.h"
#include "engine/net/UrlLoader.h"
#include "engine/overlay/OverlayLayer.h"

namespace engine::audio {
class AudioDevice;
}

namespace engine::host {

class Host {
public:
    struct Config {
        app::Runtime::Options window;
        float stageWidth = 960;
        float stageHeight = 640;
    };

    explicit Host(const Config& config);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    bool ok() const { return runtime_.ok(); }
    app::Runtime& runtime() { return runtime_; }
    display::DisplayList& gpu() { return *gpu_; }
    overlay::OverlayLayer& overlay() { return *overlay_; }
    // nullptr when no audio device could be opened (the game runs silent).
    audio::AudioDevice* audio() { return audio_.get(); }
    // The application's one URL loader, moved on at the start of every frame.
    net::UrlLoader& urlLoader() { return *urlLoader_; }

    anim::AnimationClock& animationClock() { return clocks_.animation; }
    anim::TweenManager& tweens() { return clocks_.tweens; }
    app::Timers& timers() { return clocks_.timers; }

    // Fits the GPU stage's aspect into the window, centred.
    void fitViewport();
    // Runs frames until quit.
    void run() { runtime_.run(); }
    // One frame with the given frame time (tests).
    void frame(double seconds) { runtime_.runFrame(seconds); }

private:
    // The clocks, made what shared() returns for as long as they live.
    struct Clocks {
        Clocks();
        ~Clocks();
        Clocks(const Clocks&) = delete;
        Clocks& operator=(const Clocks&) = delete;

        anim::AnimationClock animation;
        anim::TweenManager tweens;
        app::Timers timers;
        anim::AnimationClock* previousAnimation;
        anim::TweenManager* previousTweens;
        app::Timers* previousTimers;
    };

    void onFrame(double seconds);

    // Declared first, so the display lists are gone before the clocks.
    Clocks clocks_;
    app::Runtime runtime_;
    // Before the display lists, so objects on them may still cancel their loads as they go.
    std::unique_ptr<net::UrlLoader> urlLoader_;
    std::unique_ptr<display::DisplayList> gpu_;
    std::unique_ptr<overlay::OverlayLayer> overlay_;
    std::unique_ptr<audio::AudioDevice> audio_;
};

}  // namespace engine::host
