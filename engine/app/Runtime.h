#pragma once
// The application runtime: an SDL window with an OpenGL ES 2 context and the
// frame loop. Each frame it reads input and lifecycle events, drains the main
// queue, fires timers, calls the frame handler and shows the picture.

#include <SDL2/SDL.h>

#include <cstdint>
#include <functional>
#include <string>

#include "engine/app/ScreenInfo.h"

namespace engine::app {

enum class PointerPhase { Began, Moved, Ended };

class Runtime {
public:
    struct Options {
        std::string title = "Car Garage";
        int width = 960;
        int height = 640;
        bool hidden = false;  // no visible window (tests, benchmarks)
    };

    explicit Runtime(const Options& options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // False when no window or GL context could be made; error() says why.
    bool ok() const { return context_ != nullptr; }
    const std::string& error() const { return error_; }

    // Runs frames until quit().
    void run();
    // Runs one frame with the given frame time, without waiting (tests).
    void runFrame(double seconds);
    // Timers follow the frame times given to runFrame instead of the wall
    // clock, so tests run delays frame by frame.
    void useManualClock();
    void quit() { quitting_ = true; }
    bool quitting() const { return quitting_; }

    float frameRate() const { return frameRate_; }
    void setFrameRate(float fps) { frameRate_ = fps > 0 ? fps : 60; }
    // The time the last frame took, in seconds.
    double frameTime() const { return frameTime_; }

    ScreenInfo screen() const { return ScreenInfo::read(window_); }
    SDL_Window* window() const { return window_; }
    void swapBuffers();

    std::function<void(double seconds)> onFrame;
    // A finger or the mouse, in window pixels; the mouse is pointer 0.
    std::function<void(int id, PointerPhase phase, float x, float y)> onPointer;
    // The application goes to the background (false) or comes back (true).
    std::function<void(bool active)> onActivate;
    std::function<void(int width, int height)> onResize;
    // The GL context was lost and made anew: GPU objects must be rebuilt. The
    // handler runs first, then the ContextNotice reaches its subscribers.
    std::function<void()> onContextLost;

    bool active() const { return active_; }

    // Feeds one SDL event through the runtime as if it came from the system.
    void handleEvent(const SDL_Event& event);

private:
    void pollEvents();
    void setActive(bool active);
    void frame(double seconds);

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::string error_;
    float frameRate_ = 60;
    double frameTime_ = 0;
    bool quitting_ = false;
    bool active_ = true;
    bool mouseDown_ = false;
    bool manualClock_ = false;
    double manualMs_ = 0;
};

}  // namespace engine::app
