// autoplay --app DIR [--scene N] [--car K] [--distance PX] [--seconds S] [--jump-every S]
//          [--shot FILE.png]
// Plays one scene headless and prints how far the car got; exits 0 when it drove the distance
// on its wheels.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/autoplay/Autoplay.h"

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    autoplay::Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string key = argv[i], value = argv[i + 1];
        if (key == "--app")
            options.app = value;
        else if (key == "--scene")
            options.scene = std::atoi(value.c_str());
        else if (key == "--car")
            options.car = std::atoi(value.c_str());
        else if (key == "--distance")
            options.distance = std::atof(value.c_str());
        else if (key == "--seconds")
            options.seconds = std::atof(value.c_str());
        else if (key == "--jump-every")
            options.jumpEvery = std::atof(value.c_str());
        else if (key == "--shot")
            options.shot = value;
        else {
            std::fprintf(stderr, "autoplay: unknown option %s\n", key.c_str());
            return 2;
        }
    }
    if (options.app.empty()) {
        std::fprintf(stderr, "autoplay: --app DIR is required\n");
        return 2;
    }
    autoplay::Result r = autoplay::run(options);
    if (!r.error.empty()) {
        std::fprintf(stderr, "autoplay: %s\n", r.error.c_str());
        return 1;
    }
    std::printf("autoplay: scene %d, car %d: %.0f px in %.1f s, upright: %s\n", options.scene + 1,
                options.car, r.distance, r.seconds, r.upright ? "yes" : "no");
    return r.reached && r.upright ? 0 : 1;
}
