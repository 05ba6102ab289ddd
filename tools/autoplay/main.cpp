// autoplay --app DIR (--all | --scene N) [--car K] [--seconds S] [--scripts DIR]
//          [--storage DIR] [--shot FILE.png]
// autoplay --app DIR --storm [--seed N] [--seconds S] [--scripts DIR] [--storage DIR]
// Plays levels of the game headless, each driven by its script DIR/level_N.txt, and prints one
// line per level. --all plays the nine in order and then checks that nothing is left locked and
// that the map shows nine finished. Exits 0 when every level played finished with all three of
// its gifts (and, with --all, both checks hold), 1 when not, 2 for a bad option or script.
// --storm tours every screen for S seconds of real time (default 60) under random touches from
// seed N (default 1), printing one line per screen storm; it exits 0 when every screen led on and
// the records and the store hold what the storm did, 1 with "seed N, step K: what broke".
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/autoplay/Autoplay.h"
#include "tools/autoplay/Storm.h"

namespace {

using autoplay::LEVELS;

struct Command {
    autoplay::Options options;
    std::filesystem::path scripts = AUTOPLAY_SCRIPTS;
    bool all = false;
    bool storm = false;
    uint64_t seed = 1;
    double seconds = 0;  // as given; 0 when not
};

int usage(const std::string& why) {
    std::fprintf(stderr, "autoplay: %s\n", why.c_str());
    return 2;
}

// Fills `command` from the arguments; an error message when they are wrong.
std::string parse(int argc, char** argv, Command& command) {
    auto& options = command.options;
    int scene = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string key = argv[i];
        if (key == "--all" || key == "--storm") {
            (key == "--all" ? command.all : command.storm) = true;
            continue;
        }
        if (i + 1 == argc) return key + " needs a value";
        const std::string value = argv[++i];
        if (key == "--app")
            options.app = value;
        else if (key == "--scene")
            scene = std::atoi(value.c_str());
        else if (key == "--car")
            options.car = std::atoi(value.c_str());
        else if (key == "--seconds")
            command.seconds = std::atof(value.c_str());
        else if (key == "--seed")
            command.seed = std::strtoull(value.c_str(), nullptr, 10);
        else if (key == "--scripts")
            command.scripts = value;
        else if (key == "--storage")
            options.storage = value;
        else if (key == "--shot")
            options.shot = value;
        else
            return "unknown option " + key;
    }
    if (options.app.empty()) return "--app DIR is required";
    if (command.seconds > 0) options.seconds = command.seconds;
    if (command.storm && (command.all || scene != 0)) return "--storm plays no --all or --scene";
    if (!command.storm && command.all == (scene != 0))
        return "give either --all or --scene N (1 to 9)";
    if (scene != 0 && (scene < 1 || scene > LEVELS)) return "--scene takes 1 to 9";
    // The storm drives whichever scene it picks on the map.
    for (int i = 0; i < LEVELS; ++i)
        if (command.storm || command.all || i == scene - 1) options.scenes.push_back(i);
    return {};
}

void print(const autoplay::LevelResult& level, int car) {
    std::printf("autoplay: level %d, car %d: ", level.scene + 1, car);
    if (level.finished)
        std::printf("finished in %.1f s, gifts %d, pickups %d\n", level.seconds, level.gifts,
                    level.pickups);
    else
        std::printf("not finished: %s\n", level.failure.c_str());
    std::fflush(stdout);
}

// The level whose space held the most bodies at once: the one the level benchmark times.
void printBusiest(const autoplay::Result& result) {
    const autoplay::LevelResult* busiest = nullptr;
    for (const auto& level : result.levels)
        if (!busiest || level.mostBodies > busiest->mostBodies) busiest = &level;
    if (busiest)
        std::printf("autoplay: busiest level %d: %d bodies at %.0f points\n", busiest->scene + 1,
                    busiest->mostBodies, busiest->mostBodiesAt);
}

// Whether every level of the session finished with all its gifts.
bool levelsPassed(const autoplay::Options& options, const autoplay::Result& result) {
    if (result.levels.size() != options.scenes.size()) return false;
    for (const auto& level : result.levels)
        if (!level.finished || level.gifts < autoplay::GIFTS) return false;
    return true;
}

// The last line of --all: everything done, or what is missing.
bool summarise(const autoplay::Options& options, const autoplay::Result& result) {
    std::string missing;
    auto add = [&](const std::string& what) { missing += (missing.empty() ? "" : "; ") + what; };
    int finished = 0, shortOfGifts = 0;
    for (const auto& level : result.levels) {
        finished += level.finished;
        shortOfGifts += level.finished && level.gifts < autoplay::GIFTS;
    }
    if (finished < LEVELS) add(std::to_string(LEVELS - finished) + " levels not finished");
    if (shortOfGifts > 0)
        add(std::to_string(shortOfGifts) + " levels finished without all their gifts");
    if (!result.locked.empty()) {
        std::string keys;
        for (const auto& key : result.locked) keys += " " + key;
        add(std::to_string(result.locked.size()) + " keys still locked:" + keys);
    }
    if (result.mapFinished < LEVELS)
        add("the map shows " + std::to_string(result.mapFinished) + " finished");
    if (missing.empty() && levelsPassed(options, result)) {
        std::printf(
            "autoplay: all nine levels finished, nothing left locked, the map shows nine "
            "finished\n");
        return true;
    }
    std::printf("autoplay: missing: %s\n", missing.c_str());
    return false;
}

// The storm, with every scene's script read.
int runStorm(const Command& command) {
    autoplay::StormOptions options{.app = command.options.app,
                                   .scripts = command.options.scripts,
                                   .seed = command.seed,
                                   .seconds = command.seconds > 0 ? command.seconds : 60,
                                   .storage = command.options.storage};
    const bool held = autoplay::storm(options, [](const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    });
    return held ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    Command command;
    if (auto why = parse(argc, argv, command); !why.empty()) return usage(why);
    auto& options = command.options;
    try {
        for (int scene : options.scenes)
            options.scripts[size_t(scene)] = autoplay::loadScript(
                command.scripts / ("level_" + std::to_string(scene + 1) + ".txt"));
    } catch (const autoplay::ScriptError& error) {
        return usage(error.what());
    }
    if (command.storm) return runStorm(command);
    const autoplay::Result result =
        autoplay::run(options, [&](const auto& level) { print(level, options.car); });
    if (!result.error.empty()) {
        std::fprintf(stderr, "autoplay: %s\n", result.error.c_str());
        return 1;
    }
    printBusiest(result);
    if (command.all) return summarise(options, result) ? 0 : 1;
    return levelsPassed(options, result) ? 0 : 1;
}
