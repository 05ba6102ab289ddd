/*
 * Opens an SDL window with an OpenGL ES 2 context and turns system events, queued work and timers
 * into callbacks, one frame at a time. run() and runFrame() both go through frame(), which fixes
 * the order: events, main queue, timers, then onFrame. handleEvent() reduces mouse and touch to
 * one pointer callback and several lifecycle events to one active flag. Construction does not
 * throw on an SDL failure but stores a text and leaves the context null, which ok() reports.
 */
#include "engine/app/Runtime.h"

#include <chrono>
#include <thread>

#include "engine/app/ContextNotice.h"
#include "engine/app/MainQueue.h"
#include "engine/app/Timers.h"

namespace engine::app {

// Each failing step returns early with error_ set; the destructor then releases only what was
// made.
Runtime::Runtime(const Options& options) {
    // Touch and mouse each arrive once: no synthetic events in either direction.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
        error_ = std::string("cannot start SDL: ") + SDL_GetError();
        return;
    }
    // The GL driver stays loaded for the life of the process: drivers keep
    // global state that must not be torn down while the process runs on.
    static const bool glLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
    if (!glLoaded) {
        error_ = std::string("cannot load OpenGL: ") + SDL_GetError();
        return;
    }
    // The attributes must be set before the window is created, because SDL picks the window's
    // pixel format from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!window_) {
        error_ = std::string("cannot open a window: ") + SDL_GetError();
        return;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error_ = std::string("cannot make an OpenGL ES 2 context: ") + SDL_GetError();
        return;
    }
    SDL_GL_SetSwapInterval(0);  // the loop paces itself at the chosen frame rate
}

Runtime::~Runtime() {
    // The context goes before the window it was made for.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
}

void Runtime::swapBuffers() {
    if (window_) SDL_GL_SwapWindow(window_);
}

void Runtime::run() {
    using clock = std::chrono::steady_clock;
    // Starting from the present makes the first frame's time close to zero.
    auto last = clock::now();
    // Checked only between frames, so a quit during a frame still lets that frame finish, onFrame
    // included.
    while (!quitting_) {
        auto start = clock::now();
        frame(std::chrono::duration<double>(start - last).count());
        last = start;
        // Measured from the frame's start, so work counts towards the interval: at 60 frames a
        // second, 10 ms of work leaves about 6.7 ms of sleep. A frame that overruns is followed at
        // once by the next, with no catching up.
        auto next = start + std::chrono::duration<double>(1.0 / frameRate_);
        std::this_thread::sleep_until(next);
    }
}

void Runtime::useManualClock() {
    manualClock_ = true;
    manualMs_ = double(Timers::shared().now());  // time never runs backwards for timers
}

void Runtime::runFrame(double seconds) {
    // Kept as a double so fractions add up: from 0, two frames of 0.0625 s give the timers 62 ms
    // and then 125 ms.
    manualMs_ += seconds * 1000;
    frame(seconds);
}

void Runtime::frame(double seconds) {
    frameTime_ = seconds;
    pollEvents();
    // Drained before the timers and onFrame, so finished background work is visible to both; what
    // they post waits for the next frame.
    MainQueue::shared().drain();
    Timers::shared().update(manualClock_ ? int64_t(manualMs_) : Timers::nowMs());
    if (onFrame) onFrame(seconds);
}

void Runtime::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handleEvent(event);
}

void Runtime::setActive(bool active) {
    // Minimising can bring both a minimised and a focus-lost event; only a real change reaches the
    // handler. The flag is set before the call, so active() already agrees with the argument.
    if (active == active_) return;
    active_ = active;
    if (onActivate) onActivate(active);
}

void Runtime::handleEvent(const SDL_Event& e) {
    // SDL gives finger positions as fractions of the window, so 0.5 in a window 960 wide becomes
    // 480. Without a window the size stays 1 and the fractions pass through unchanged.
    int w = 1, h = 1;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    auto pointer = [&](int id, PointerPhase phase, float x, float y) {
        if (onPointer) onPointer(id, phase, x, y);
    };
    switch (e.type) {
        case SDL_QUIT:
            quitting_ = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            setActive(false);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            setActive(true);
            break;
        case SDL_RENDER_DEVICE_RESET:
            if (onContextLost) onContextLost();
            ContextNotice::raise();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    setActive(false);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    setActive(true);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    if (onResize) onResize(e.window.data1, e.window.data2);
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Mouse events that SDL derives from touch are dropped here as well as by the hint,
            // since the finger events already report that touch.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            mouseDown_ = true;
            pointer(0, PointerPhase::Began, float(e.button.x), float(e.button.y));
            break;
        case SDL_MOUSEMOTION:
            // Hovering is not reported: the mouse moves a pointer only between its Began and its
            // Ended.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            pointer(0, PointerPhase::Moved, float(e.motion.x), float(e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            // A release whose press was not seen gives no Ended without a Began.
            if (!mouseDown_) break;
            mouseDown_ = false;
            pointer(0, PointerPhase::Ended, float(e.button.x), float(e.button.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Began
                                 : e.type == SDL_FINGERUP ? PointerPhase::Ended
                                                          : PointerPhase::Moved;
            // Finger ids start at 1 so they never meet the mouse's 0.
            pointer(int(e.tfinger.fingerId % 1000000) + 1, phase, e.tfinger.x * float(w),
                    e.tfinger.y * float(h));
            break;
        }
        default:
            break;
    }
}

}  // namespace engine::app
