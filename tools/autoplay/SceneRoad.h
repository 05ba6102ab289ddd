#pragma once
// Takes the running game the root's roads into a scene: a shelf car into the garage, the garage
// to the map, the map into the scene, until the car stands in it and the opening has ended.

#include <chrono>
#include <string>
#include <thread>

#include "game/Application.h"

namespace autoplay {

// Runs frames of `app` (launched, on a manual clock) until scene `scene` plays with shelf car
// `car`; false with the reason in `error` when a step never comes.
bool goToScene(game::Application& app, int scene, int car, std::string& error);

// Frames of 1/60 s until `done`, giving worker threads real time; false after `realSeconds`.
template <class Done>
bool runUntil(game::Application& app, Done done, double realSeconds = 60) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        app.frame(1.0 / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace autoplay
