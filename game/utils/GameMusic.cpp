/*
 * Loads a scene's music on demand and plays it as a named sound loop; play keeps the track number
 * so that stop can name the same loop again.
 */
#include "game/utils/GameMusic.h"

#include <utility>

#include "engine/assets/AssetManager.h"
#include "game/tools/utils/SoundManager.h"

namespace game {

namespace {
constexpr double MUSIC_LEVEL = 0.5;
}

GameMusic::GameMusic(engine::assets::AssetManager& assets, std::filesystem::path appFolder)
    : assets_(assets), appFolder_(std::move(appFolder)) {}

void GameMusic::prepare(int track, std::function<void()> done) {
    std::string name = trackName(track);
    if (assets_.getSound(name)) {
        if (done) done();
        return;
    }
    assets_.enqueue(appFolder_ / "assets/audio_lev" / (name + ".mp3"));
    // The load completes whether or not the file could be read.
    assets_.loadQueue({}, [done = std::move(done)] {
        if (done) done();
    });
}

void GameMusic::play(int track) {
    // With nine tracks, 10 becomes 1; the changed number is the one stop and track() use.
    track_ = track > TRACKS ? 1 : track;
    SoundManager::startLoop(trackName(track_), MUSIC_LEVEL);
}

void GameMusic::stop() {
    if (track_ > 0) SoundManager::stopLoop(trackName(track_));
}

}  // namespace game
