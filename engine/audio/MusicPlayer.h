#pragma once
// Streamed music from an MP3 or OGG file: one track at a time, decoded while
// it plays. Owned by the AudioDevice. Main thread only.

#include <filesystem>

struct _Mix_Music;

namespace engine::audio {

class MusicPlayer {
public:
    MusicPlayer() = default;
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;
    ~MusicPlayer();

    // Replaces the current track. `plays` counts whole plays (AudioDevice::
    // LOOP_FOREVER loops without end); false, with one log line, when the
    // file cannot be opened or played.
    bool play(const std::filesystem::path& file, int plays, double volume = 1);
    void stop();
    bool playing() const;
    // Same scale as a channel's level: clamped to [0, 1] at the mixer.
    double volume() const { return volume_; }
    void setVolume(double volume);

private:
    friend class AudioDevice;
    void setMuted(bool muted);
    void applyVolume() const;

    _Mix_Music* music_ = nullptr;
    double volume_ = 1;
    bool muted_ = false;
};

}  // namespace engine::audio
