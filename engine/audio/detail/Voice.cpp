#include "engine/audio/detail/Voice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.h"

namespace engine::audio {
namespace {

constexpr std::size_t FRAME_BYTES = sizeof(float) * Sound::CHANNELS;

constexpr double MAX_GAIN = 16;
// The limiter keeps every sample within the ceiling: it cuts the gain at once where a peak would
// pass it and lets it recover over about 50 ms.
constexpr float CEILING = 0.98f;
constexpr float RECOVERY = 1.0f / (0.05f * Sound::SAMPLE_RATE);

Uint8 sideGain(double gain) { return static_cast<Uint8>(std::lround(255 * std::min(gain, 1.0))); }

// Multiplies the stereo frames by `gain`; `reduction` carries the limiter from buffer to buffer.
void amplify(std::span<float> out, float gain, float& reduction) {
    for (std::size_t i = 0; i + 1 < out.size(); i += Sound::CHANNELS) {
        const float peak = std::max(std::abs(out[i]), std::abs(out[i + 1])) * gain;
        reduction = std::min(reduction + (1 - reduction) * RECOVERY, 1.0f);
        if (peak * reduction > CEILING) reduction = CEILING / peak;
        out[i] *= gain * reduction;
        out[i + 1] *= gain * reduction;
    }
}

}  // namespace

Voice::Voice(AudioDevice* device, int index, double volume, double pan)
    : device_(device), index_(index), volume_(0), pan_(0) {
    setVolume(volume);
    setPan(pan);
}

void Voice::setSound(std::shared_ptr<const Sound> sound, std::size_t startFrame, int plays) {
    sound_ = std::move(sound);
    startFrame_ = std::min(startFrame, sound_->frameCount());
    loopFrames_ = sound_->frameCount() - startFrame_;
    totalFrames_ = plays == 0 ? 0 : static_cast<std::uint64_t>(plays) * loopFrames_;
    // SDL_mixer only reads a chunk's samples (effects work on a copy).
    chunk_.allocated = 0;
    chunk_.abuf = reinterpret_cast<Uint8*>(
        const_cast<float*>(sound_->samples().data() + startFrame_ * Sound::CHANNELS));
    chunk_.alen = static_cast<Uint32>(loopFrames_ * FRAME_BYTES);
    chunk_.volume = MIX_MAX_VOLUME;
}

void Voice::setFeeder(Feeder feeder, const Mix_Chunk& silence) {
    feeder_ = std::move(feeder);
    queue_ = std::make_unique<SampleBlockQueue>();
    chunk_ = silence;
}

void Voice::setVolume(double volume) {
    volume_ = volume > 0 ? volume : 0;
    gain_.store(static_cast<float>(std::clamp(volume_, 1.0, MAX_GAIN)), std::memory_order_relaxed);
}

void Voice::setPan(double pan) { pan_ = std::isnan(pan) ? 0 : std::clamp(pan, -1.0, 1.0); }

void Voice::applyVolume() {
    Mix_Volume(index_, AudioDevice::mixerVolume(device_->muted() ? 0 : volume_));
}

void Voice::applyPan() { Mix_SetPanning(index_, sideGain(1 - pan_), sideGain(1 + pan_)); }

double Voice::positionMs() const {
    const std::uint64_t mixed = framesMixed_.load(std::memory_order_relaxed);
    return framePosition(mixed) * 1000.0 / Sound::SAMPLE_RATE;
}

std::uint64_t Voice::framePosition(std::uint64_t mixed) const {
    if (fed()) return mixed;
    if (loopFrames_ == 0) return startFrame_;
    const bool done = totalFrames_ != 0 && mixed >= totalFrames_;
    return startFrame_ + (done ? loopFrames_ : mixed % loopFrames_);
}

void Voice::mixEffect(int, void* stream, int bytes, void* self) {
    auto& voice = *static_cast<Voice*>(self);
    std::size_t frames = static_cast<std::size_t>(bytes) / FRAME_BYTES;
    std::span<float> out(static_cast<float*>(stream), frames * Sound::CHANNELS);
    if (voice.queue_) {
        frames = voice.queue_->read(out);
        std::fill(out.begin() + frames * Sound::CHANNELS, out.end(), 0.0f);
    }
    const float gain = voice.gain_.load(std::memory_order_relaxed);
    if (gain > 1 || voice.limiter_ < 1) amplify(out, gain, voice.limiter_);
    const std::uint64_t mixed = voice.framesMixed_.fetch_add(frames, std::memory_order_relaxed);
    // SDL_mixer does not report the end of a repeated sound whose last play
    // ends inside a buffer, so a counted sound ends by its own count.
    if (voice.totalFrames_ != 0 && mixed + frames >= voice.totalFrames_) voice.markFinished();
}

}  // namespace engine::audio
