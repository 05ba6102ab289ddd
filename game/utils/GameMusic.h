#pragma once
// The music of the scenes: track N is the loop "lev_0N", loaded from the application folder the
// first time its scene is entered and kept for the run; the level run plays it from the start
// trigger and stops it at the finish, on replay and on exit.

#include <filesystem>
#include <functional>
#include <string>

namespace engine::assets {
class AssetManager;
}

namespace game {

class GameMusic {
public:
    static constexpr int TRACKS = 9;

    GameMusic(engine::assets::AssetManager& assets, std::filesystem::path appFolder);

    // Loads the track unless it is already there; `done` runs once it is, at once when it was,
    // and also when its file cannot be loaded (the scene then plays without music).
    void prepare(int track, std::function<void()> done);
    // Starts the track's loop; a number above the last track plays the first.
    void play(int track);
    // Stops the track last played; nothing when none was.
    void stop();

    int track() const { return track_; }
    static std::string trackName(int track) { return "lev_0" + std::to_string(track); }

private:
    engine::assets::AssetManager& assets_;
    std::filesystem::path appFolder_;
    int track_ = 0;
};

}  // namespace game
