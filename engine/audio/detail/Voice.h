#pragma once
// The live state behind one start of a sound on a mixer channel: what it
// plays, the level and pan it was given, and how far the mixer has got.
// Shared by the AudioDevice (while the channel is busy) and Channel handles.
// Internal to the audio layer.

#include <SDL_mixer.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "engine/audio/SampleBlockQueue.h"
#include "engine/audio/Sound.h"

namespace engine::audio {

class AudioDevice;

class Voice {
public:
    using Feeder = std::function<std::size_t(std::span<float>)>;

    Voice(AudioDevice* device, int index, double volume, double pan);

    // Plays frames [startFrame, end) of sound, `plays` times (0: forever).
    void setSound(std::shared_ptr<const Sound> sound, std::size_t startFrame, int plays);
    // Plays what feeder writes, through a block queue, over a silent chunk.
    void setFeeder(Feeder feeder, const Mix_Chunk& silence);

    int index() const { return index_; }
    Mix_Chunk* chunk() { return &chunk_; }
    bool fed() const { return queue_ != nullptr; }
    SampleBlockQueue& queue() { return *queue_; }
    const Feeder& feeder() const { return feeder_; }

    bool finished() const { return finished_.load(std::memory_order_acquire); }
    void markFinished() { finished_.store(true, std::memory_order_release); }

    double volume() const { return volume_; }
    double pan() const { return pan_; }
    void setVolume(double volume);
    void setPan(double pan);
    // Sends the level (0 while the device is muted) and the pan to the mixer.
    void applyVolume();
    void applyPan();
    double positionMs() const;

    // Mixer effect on the voice's channel, run on the audio thread: counts
    // the frames mixed, for a fed voice writes the queued samples, and for a
    // level above 1 applies the gain beyond the mixer's 1 through a limiter.
    static void mixEffect(int channel, void* stream, int bytes, void* self);

private:
    // Frames into the sound (or into the fed stream) after `mixed` frames;
    // loops restart at the start frame, and a finished sound rests at its end.
    std::uint64_t framePosition(std::uint64_t mixed) const;

    AudioDevice* device_;
    int index_;
    double volume_;
    double pan_;
    std::shared_ptr<const Sound> sound_;
    std::size_t startFrame_ = 0;
    std::size_t loopFrames_ = 0;
    std::uint64_t totalFrames_ = 0;  // 0: forever
    Mix_Chunk chunk_{};
    std::unique_ptr<SampleBlockQueue> queue_;
    Feeder feeder_;
    std::atomic<float> gain_{1};  // the part of the level above 1
    float limiter_ = 1;           // audio thread: the limiter's gain reduction
    std::atomic<bool> finished_{false};
    std::atomic<std::uint64_t> framesMixed_{0};
};

}  // namespace engine::audio
