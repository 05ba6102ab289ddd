#pragma once
// Plays levels of the real game headless on a manual clock, in one session and one storage
// folder: the chosen shelf car goes the root's roads to the map, each level is entered by a tap
// on its map point and driven by its script until the finish sensor fires, and the level-end
// window's next button leads back to the map. It reports each level's time, gifts and pickups,
// and at the end what is still locked and how many scenes the map shows finished.

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/autoplay/Script.h"

namespace autoplay {

constexpr int LEVELS = 9;
constexpr int GIFTS = 3;  // in every level

struct Options {
    std::filesystem::path app;           // the baked application folder
    std::vector<int> scenes;             // scene indices 0 to 8, played in this order
    int car = 0;                         // shelf slot 0 to 3
    double seconds = 240;                // game time allowed per level
    std::array<Script, LEVELS> scripts;  // by scene index
    std::filesystem::path storage;       // empty: a fresh folder, removed at the end
    std::filesystem::path shot;          // a picture at each level's end, the level number added
};

struct LevelResult {
    int scene = 0;
    bool finished = false;    // the finish sensor fired and the next button led to the map
    double seconds = 0;       // game time from the first drive frame to the finish or the failure
    int gifts = 0;            // the HUD's count when the level-end window showed
    int pickups = 0;          // keys unlocked during the level
    int mostBodies = 0;       // the most bodies the space held at once while driving
    double mostBodiesAt = 0;  // how far the car had driven from its start then, in points
    std::string failure;      // why it did not finish
};

struct Result {
    std::vector<LevelResult> levels;  // in play order, up to the first that did not finish
    std::vector<std::string> locked;  // keys still locked at the end
    int mapFinished = 0;              // scenes the map shows finished at the end
    std::string error;                // why the session could not start
};

// Plays the levels of `options`; `onLevel` hears each level as it ends.
Result run(const Options& options, const std::function<void(const LevelResult&)>& onLevel);

// `shot` with the level number (1 to 9) added before its extension.
std::filesystem::path shotPath(const std::filesystem::path& shot, int level);

}  // namespace autoplay
