#pragma once
// The storm: the real game headless on a manual clock, toured through every screen (the start
// screen, the parental gate, the shelf, the garage with its four tables and the photo, the map, a
// scene and the level-end window) again and again. On each screen it fires taps, drags and one-,
// two- and three-finger presses at random places and moments, fades, slides and flights
// included, none begun on a button that leaves the screen; then it leaves by one of those buttons
// with more fingers on the screen, lifted after, and checks it arrives where that button leads.
// It keeps its own model of what it did to the cars, the map and the unlocks, checks that nothing
// changes them behind its back, and at the end compares every car's record and the store with
// it. Everything random comes from one generator seeded with the seed, so a seed plays the same
// storm again.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "tools/autoplay/Autoplay.h"
#include "tools/autoplay/Script.h"

namespace autoplay {

struct StormOptions {
    std::filesystem::path app;                // the baked application folder
    std::array<Script, LEVELS> scripts = {};  // by scene index, to drive a scene to its finish
    uint64_t seed = 1;
    double seconds = 60;            // real time; the storm stops after the screen that passes it
    std::filesystem::path storage;  // empty: a fresh folder, removed at the end
};

// Runs the storm; `say` hears one line per screen storm and the last line (the failure, if any,
// as "seed N, step K: what broke"). True when nothing broke.
bool storm(const StormOptions& options, const std::function<void(const std::string&)>& say);

}  // namespace autoplay
