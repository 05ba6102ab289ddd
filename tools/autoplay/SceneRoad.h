#pragma once
// Takes the running game the root's roads into a scene: a shelf car into the garage, the garage
// to the map, a tap on the scene's map point, until the car stands in it and the opening has
// ended; and back to the map with a tap on the level-end window's next button or the HUD's exit.

#include <chrono>
#include <string>
#include <thread>

#include "game/Application.h"

namespace autoplay {

// Runs frames of `app` (launched, on a manual clock) until the map shows, uncovered, with shelf
// car `car` picked: the play button leads to the shelf, which the root leaves for the garage and
// the map. False with the reason in `error` when a step never comes.
bool goToMap(game::Application& app, int car, std::string& error);

// From the uncovered map: taps the point of scene `scene` (0 to 8) and runs frames until the
// scene plays. A scene the map has not opened yet fails, or with `orUnopened` is entered by the
// root's scene road, without the tap.
bool enterScene(game::Application& app, int scene, std::string& error, bool orUnopened = false);

// goToMap, then enterScene, an unopened scene included.
bool goToScene(game::Application& app, int scene, int car, std::string& error);

// After the finish: runs frames until the level-end window has popped in.
bool awaitLevelEnd(game::Application& app, std::string& error);

// With the level-end window shown: taps its next button and runs frames until the map shows
// again, uncovered.
bool backToMap(game::Application& app, std::string& error);

// In a level that has not finished (the window of a finish would still come and cover the next
// level): taps the HUD's exit button and runs frames until the map shows
// again, uncovered.
bool exitToMap(game::Application& app, std::string& error);

// Frames from here on are drawn into a one-pixel viewport: every frame's logic runs as in the
// game while the software renderer fills next to nothing. fitViewport() of `app` undoes it.
void drawIntoOnePixel(game::Application& app);

// Whether the start screen shows with its play button grown in.
bool playButtonGrown();

// A finger down and up at the centre of `target` on the stage of `app`.
void tap(game::Application& app, const engine::display::DisplayObject& target);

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
