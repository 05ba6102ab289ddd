#include <chrono>
#include <thread>

#include "game/Application.h"

namespace autoplay {

template <class Done>
bool runUntil(game::Application& app, Done done, double realSeconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        app.frame(1.0 / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace autoplay
