/*
 * Builds the application's parts around the window runtime and drives them once per frame. The
 * constructor hooks the runtime's frame, pointer, context-loss and resize callbacks to the display
 * lists. A frame first pumps audio, loads and web views, then advances the clocks, then draws the
 * GPU stage and the overlay and swaps buffers.
 */
#include "engine/host/Host.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/audio/AudioDevice.h"
#include "engine/display/TextField.h"
#include "engine/overlay/WebView.h"
#include "engine/render/GlContext.h"

namespace engine::host {

// The former shared instances are read before setShared replaces them, so hosts that overlap must
// end in reverse order of creation.
Host::Clocks::Clocks()
    : previousAnimation(&anim::AnimationClock::shared()),
      previousTweens(&anim::TweenManager::shared()),
      previousTimers(&app::Timers::shared()) {
    anim::AnimationClock::setShared(&animation);
    anim::TweenManager::setShared(&tweens);
    app::Timers::setShared(&timers);
    // New timers count from the wall clock, as if the frame loop had run before.
    timers.update(app::Timers::nowMs());
}

Host::Clocks::~Clocks() {
    anim::AnimationClock::setShared(previousAnimation);
    anim::TweenManager::setShared(previousTweens);
    app::Timers::setShared(previousTimers);
}

Host::Host(const Config& config) : runtime_(config.window) {
    // A new GL context: names kept from an earlier one (tests make several) mean nothing here.
    render::GlContext::reset();
    gpu_ = std::make_unique<display::DisplayList>(config.stageWidth, config.stageHeight);
    overlay_ = std::make_unique<overlay::OverlayLayer>(runtime_.screen());
    audio_ = audio::AudioDevice::open();
    urlLoader_ = std::make_unique<net::UrlLoader>();
    // onFrame advances the tweens itself but leaves the animation clock to this callback.
    gpu_->onAdvance = [this](double seconds) { clocks_.animation.advanceTime(seconds); };
    fitViewport();
    runtime_.onFrame = [this](double seconds) { onFrame(seconds); };
    runtime_.onPointer = [this](int id, app::PointerPhase phase, float x, float y) {
        overlay_->routePointer(id, phase, x, y, *gpu_);
    };
    // GL names die with their context, so both painters must drop the ones they hold.
    runtime_.onContextLost = [this] {
        gpu_->painter().forgetGlObjects();
        overlay_->painter().forgetGlObjects();
    };
    runtime_.onResize = [this](int, int) {
        overlay_->setScreen(runtime_.screen());
        fitViewport();
    };
}

// Defined here because the header only declares AudioDevice, and unique_ptr needs the full type to
// delete it.
Host::~Host() = default;

void Host::fitViewport() {
    auto screen = runtime_.screen();
    int w = std::max(1, screen.width), h = std::max(1, screen.height);
    float stageW = gpu_->stage().stageWidth(), stageH = gpu_->stage().stageHeight();
    // The smaller ratio keeps the whole stage visible: a 960x640 stage in a 1920x1080 window gets
    // min(2, 1.6875), so a 1620x1080 viewport starting at x = 150.
    float scale = std::min(float(w) / stageW, float(h) / stageH);
    int vw = int(std::lround(stageW * scale)), vh = int(std::lround(stageH * scale));
    gpu_->setViewport((w - vw) / 2, (h - vh) / 2, vw, vh);
    gpu_->setWindowHeight(h);
    display::TextField::setResolution(scale);
}

void Host::onFrame(double seconds) {
    if (audio_) audio_->pump();
    urlLoader_->pump();
    overlay::WebView::pump();
    clocks_.tweens.advanceTime(seconds);
    gpu_->advanceTime(seconds);
    overlay_->advanceTime(seconds);
    gpu_->render();
    overlay_->render(gpu_->isRendering() ? std::nullopt : std::optional<uint32_t>(0x000000));
    runtime_.swapBuffers();
}

}  // namespace engine::host
