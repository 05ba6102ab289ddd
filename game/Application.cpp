/*
 * Ties two process-wide settings, the current-application pointer and the sound manager's device,
 * to the lifetime of one host object.
 */
#include "game/Application.h"

#include "game/Constants.h"
#include "game/tools/utils/SoundManager.h"

namespace game {

namespace {
Application* running = nullptr;
}

Application::Application(const engine::app::Runtime::Options& options)
    : Host({.window = options,
            .stageWidth = Constants::STAGE_WIDTH,
            .stageHeight = Constants::STAGE_HEIGHT}) {
    running = this;
    SoundManager::setDevice(audio());
}

Application::~Application() {
    // Done while the Host base, destroyed after this body, still exists.
    SoundManager::setDevice(nullptr);
    if (running == this) running = nullptr;
}

Application* Application::current() { return running; }

}  // namespace game
