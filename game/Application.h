#pragma once
// The engine host configured for this game: its stage size, and the sound
// manager playing through the host's audio device while it lives.

#include "engine/host/Host.h"

namespace game {

class Application : public engine::host::Host {
public:
    explicit Application(const engine::app::Runtime::Options& options);
    ~Application();

    // The running application, set by its constructor; nullptr when there is none.
    static Application* current();
};

}  // namespace game
