#include "game/Application.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationClock.h"
#include "engine/anim/TweenManager.h"
#include "engine/audio/AudioDevice.h"
#include "engine/display/TextField.h"
#include "engine/render/GpuTexture.h"
#include "engine/render/Program.h"
#include "game/Constants.h"
#include "game/tools/utils/SoundManager.h"

namespace game {

namespace {
Application* running = nullptr;
}

Application::Application(const engine::app::Runtime::Options& options) : runtime_(options) {
    running = this;
    // A new GL context: names kept from an earlier one (tests make several) mean nothing here.
    engine::render::GpuTexture::forgetAllGlNames();
    engine::render::Program::forgetAllGlNames();
    gpu_ = std::make_unique<engine::display::DisplayList>(Constants::STAGE_WIDTH,
                                                          Constants::STAGE_HEIGHT);
    overlay_ = std::make_unique<engine::overlay::OverlayLayer>(runtime_.screen());
    audio_ = engine::audio::AudioDevice::open();
    SoundManager::setDevice(audio_.get());
    gpu_->onAdvance = [](double seconds) {
        engine::anim::AnimationClock::shared().advanceTime(seconds);
    };
    fitViewport();
    runtime_.onFrame = [this](double seconds) { onFrame(seconds); };
    runtime_.onPointer = [this](int id, engine::app::PointerPhase phase, float x, float y) {
        overlay_->routePointer(id, phase, x, y, *gpu_);
    };
    runtime_.onContextLost = [this] {
        gpu_->painter().forgetGlObjects();
        overlay_->painter().forgetGlObjects();
        if (onContextLost) onContextLost();
    };
    runtime_.onResize = [this](int, int) {
        overlay_->setScreen(runtime_.screen());
        fitViewport();
    };
}

Application::~Application() {
    SoundManager::setDevice(nullptr);
    if (running == this) running = nullptr;
}

Application* Application::current() { return running; }

void Application::fitViewport() {
    auto screen = runtime_.screen();
    int w = std::max(1, screen.width), h = std::max(1, screen.height);
    float stageW = gpu_->stage().stageWidth(), stageH = gpu_->stage().stageHeight();
    float scale = std::min(float(w) / stageW, float(h) / stageH);
    int vw = int(std::lround(stageW * scale)), vh = int(std::lround(stageH * scale));
    gpu_->setViewport((w - vw) / 2, (h - vh) / 2, vw, vh);
    gpu_->setWindowHeight(h);
    engine::display::TextField::setResolution(scale);
}

void Application::onFrame(double seconds) {
    if (audio_) audio_->pump();
    engine::anim::TweenManager::shared().advanceTime(seconds);
    gpu_->advanceTime(seconds);
    overlay_->advanceTime(seconds);
    gpu_->render();
    overlay_->render(gpu_->isRendering() ? std::nullopt : std::optional<uint32_t>(0x000000));
    runtime_.swapBuffers();
}

}  // namespace game
