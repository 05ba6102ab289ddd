/*
 * Plays one track at a time through SDL_mixer's music stream, freeing the old track before loading
 * the next. Mute and level are stored apart, so unmuting brings back the level last asked for.
 */
#include "engine/audio/MusicPlayer.h"

#include <SDL_mixer.h>

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/log/Log.h"

namespace engine::audio {

MusicPlayer::~MusicPlayer() { stop(); }

bool MusicPlayer::play(const std::filesystem::path& file, int plays, double volume) {
    stop();
    setVolume(volume);
    music_ = Mix_LoadMUS(file.c_str());
    // SDL_mixer counts plays too, with -1 for without end (0 and 1 play once).
    const int loops = plays >= AudioDevice::LOOP_FOREVER ? -1 : std::max(plays, 1);
    if (!music_ || Mix_PlayMusic(music_, loops) < 0) {
        engine::log("audio", "cannot play music " + file.string() + ": " + Mix_GetError());
        // Comes after the log line, so the mixer's error text is read before further mixer calls;
        // frees a track that loaded but did not start.
        stop();
        return false;
    }
    return true;
}

void MusicPlayer::stop() {
    if (!music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
}

bool MusicPlayer::playing() const { return music_ && Mix_PlayingMusic(); }

void MusicPlayer::setVolume(double volume) {
    // NaN fails the comparison too, so it becomes 0.
    volume_ = volume > 0 ? volume : 0;
    applyVolume();
}

void MusicPlayer::setMuted(bool muted) {
    muted_ = muted;
    applyVolume();
}

void MusicPlayer::applyVolume() const {
    Mix_VolumeMusic(AudioDevice::mixerVolume(muted_ ? 0 : volume_));
}

}  // namespace engine::audio
