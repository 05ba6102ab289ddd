#include "game/tools/utils/AudioSpeed.h"

#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Sound.h"

namespace game {

using engine::audio::Sound;

AudioSpeed::AudioSpeed(std::shared_ptr<const Sound> sound, engine::audio::AudioDevice* device)
    : sound_(std::move(sound)), device_(device) {}

// The channel's feeder points here: stopping it first means it is never called again.
AudioSpeed::~AudioSpeed() { stop(); }

void AudioSpeed::setSpeed(double speed) { speed_ = std::isfinite(speed) ? speed : 0; }

void AudioSpeed::setVolume(double volume) {
    volume_ = volume;
    if (channel_) channel_->setVolume(volume);
}

void AudioSpeed::play(bool loop, double volume) {
    stop();
    loop_ = loop;
    volume_ = volume;
    phase_ = 0;
    if (!sound_ || !device_) return;
    channel_ = device_->playFed([this](std::span<float> block) { return fill(block); }, volume);
}

void AudioSpeed::stop() {
    if (channel_) channel_->stop();
    channel_.reset();
}

std::size_t AudioSpeed::fill(std::span<float> block) {
    if (!sound_ || sound_->frameCount() == 0) return 0;
    return loop_ ? fillLoop(block) : fillOnce(block);
}

// Wraps the position into the sound before every frame, so any speed (one that steps over the
// whole sound too) and either direction loops without end.
std::size_t AudioSpeed::fillLoop(std::span<float> block) {
    const auto frames = static_cast<double>(sound_->frameCount());
    const std::size_t count = block.size() / Sound::CHANNELS;
    for (std::size_t i = 0; i < count; ++i) {
        if (phase_ >= frames || phase_ < 0) {
            phase_ = std::fmod(phase_, frames);
            if (phase_ < 0) phase_ += frames;
            if (phase_ >= frames) phase_ = 0;  // a tiny negative rest rounds up to the length
        }
        copyFrame(static_cast<std::size_t>(phase_), block, i);
        phase_ += speed_;
    }
    return count;
}

// Counts output frames, so that at any speed below 1 the last answer still reaches the end.
std::size_t AudioSpeed::fillOnce(std::span<float> block) {
    if (!(speed_ > 0)) return 0;
    const auto frames = static_cast<double>(sound_->frameCount());
    const std::size_t count = block.size() / Sound::CHANNELS;
    std::size_t written = 0;
    while (written < count && phase_ < frames) {
        copyFrame(static_cast<std::size_t>(phase_), block, written++);
        phase_ += speed_;
    }
    return written;
}

void AudioSpeed::copyFrame(std::size_t frame, std::span<float> block, std::size_t at) const {
    const std::span<const float> samples = sound_->samples();
    block[at * Sound::CHANNELS] = samples[frame * Sound::CHANNELS];
    block[at * Sound::CHANNELS + 1] = samples[frame * Sound::CHANNELS + 1];
}

}  // namespace game
