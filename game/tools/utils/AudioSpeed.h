#pragma once
// Plays one sound at an adjustable playback speed: a sample-fed sound answered with the sound's
// own frames, stepped at that speed without interpolation, once or looping both ways.

#include <cstddef>
#include <memory>
#include <optional>
#include <span>

#include "engine/audio/Channel.h"

namespace engine::audio {
class AudioDevice;
class Sound;
}  // namespace engine::audio

namespace game {

class AudioSpeed {
public:
    // Plays nothing when the sound or the device is missing.
    AudioSpeed(std::shared_ptr<const engine::audio::Sound> sound,
               engine::audio::AudioDevice* device);
    ~AudioSpeed();
    AudioSpeed(const AudioSpeed&) = delete;
    AudioSpeed& operator=(const AudioSpeed&) = delete;

    // Source frames advanced per output frame: 1 is the sound's pitch, above 1 faster and higher,
    // below 0 backwards (looping only: a single play at zero or below plays nothing). A value
    // that is not a number counts as 0.
    void setSpeed(double speed);
    double speed() const { return speed_; }
    void setVolume(double volume);
    // Starts from frame 0; with no free channel nothing plays, and the next play tries again.
    void play(bool loop = false, double volume = 1);
    void stop();
    bool playing() const { return channel_ && channel_->playing(); }

    // Answers one request of the fed sound: writes up to block.size() / 2 stereo frames from the
    // play position on and returns how many; fewer ends a single play.
    std::size_t fill(std::span<float> block);
    double phase() const { return phase_; }

private:
    std::size_t fillLoop(std::span<float> block);
    std::size_t fillOnce(std::span<float> block);
    void copyFrame(std::size_t frame, std::span<float> block, std::size_t at) const;

    std::shared_ptr<const engine::audio::Sound> sound_;
    engine::audio::AudioDevice* device_;
    double phase_ = 0;
    double speed_ = 1;
    double volume_ = 1;
    bool loop_ = false;
    std::optional<engine::audio::Channel> channel_;
};

}  // namespace game
