#pragma once
// Drives the real game headless on a manual clock through one scene: the chosen shelf car goes
// the root's roads to the map and into the scene, the gas pedal is held and the jump button tapped
// on a schedule, and the run reports how far the car got, how long it took and whether it stayed
// on its wheels.

#include <filesystem>
#include <string>

namespace autoplay {

struct Options {
    std::filesystem::path app;   // the baked application folder
    int scene = 0;               // 0 to 8
    int car = 0;                 // shelf slot 0 to 3
    double distance = 20000;     // points to drive
    double seconds = 180;        // game time allowed
    double jumpEvery = 0;        // seconds between jump taps; 0: never
    std::filesystem::path shot;  // where to save a picture of the last frame; empty: none
};

struct Result {
    bool reached = false;  // the scene started and the car drove the whole distance in time
    double distance = 0;   // points driven from the start position
    double seconds = 0;    // game time from the first drive frame
    bool upright = true;   // never on its roof or side for more than half a second
    std::string error;     // why the run could not start, if it could not
};

Result run(const Options& options);

}  // namespace autoplay
