#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/detail/Voice.h"
#include "engine/log/Log.h"

namespace engine::audio {

AudioDevice* AudioDevice::instance_ = nullptr;

namespace {

constexpr int MIX_BUFFER_FRAMES = 1024;

void logFailure(const char* what) {
    engine::log("audio", std::string(what) + ": " + Mix_GetError());
}

bool openMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) return false;
    const int decoders = MIX_INIT_OGG | MIX_INIT_MP3;
    if ((Mix_Init(decoders) & decoders) != decoders) logFailure("some decoders are missing");
    // No format changes allowed: SDL converts for the hardware, so samples
    // are always stereo floats at 44.1 kHz for us.
    if (Mix_OpenAudioDevice(Sound::SAMPLE_RATE, AUDIO_F32SYS, Sound::CHANNELS, MIX_BUFFER_FRAMES,
                            nullptr, 0) == 0)
        return true;
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::open(int channels) {
    if (instance_) {
        engine::log("audio", "cannot open the audio device: it is open already");
        return nullptr;
    }
    if (!openMixer()) {
        logFailure("cannot open the audio device");
        return nullptr;
    }
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::max(channels, 1)));
}

AudioDevice::AudioDevice(int channels)
    : running_(new std::atomic<Voice*>[channels]),
      voices_(channels),
      silence_(SampleBlockQueue::BLOCK_SAMPLES, 0.0f) {
    instance_ = this;
    for (int i = 0; i < channels; ++i) running_[i].store(nullptr);
    Mix_AllocateChannels(channels);
    Mix_ChannelFinished(&AudioDevice::onChannelFinished);
    silenceChunk_.abuf = reinterpret_cast<Uint8*>(silence_.data());
    silenceChunk_.alen = static_cast<Uint32>(silence_.size() * sizeof(float));
    silenceChunk_.volume = MIX_MAX_VOLUME;
}

AudioDevice::~AudioDevice() {
    music_.stop();
    Mix_HaltChannel(-1);  // marks every voice finished, so handles go inert
    Mix_ChannelFinished(nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    instance_ = nullptr;
}

// Audio thread (or inside Mix_HaltChannel): the channel's sound has ended.
void AudioDevice::onChannelFinished(int index) {
    if (!instance_ || index < 0 || index >= instance_->channelCount()) return;
    if (Voice* voice = instance_->running_[index].load(std::memory_order_acquire))
        voice->markFinished();
}

int AudioDevice::mixerVolume(double level) {
    if (!(level > 0)) return 0;
    return static_cast<int>(std::lround(std::min(level, 1.0) * MIX_MAX_VOLUME));
}

int AudioDevice::freeChannel() const {
    for (int i = 0; i < channelCount(); ++i)
        if (!voices_[i] || voices_[i]->finished()) return i;
    return -1;
}

std::optional<Channel> AudioDevice::play(std::shared_ptr<const Sound> sound,
                                         const PlayOptions& options) {
    if (!sound) return std::nullopt;
    // To the nearest frame, so that a position made from a frame count gives it back.
    const double startFrame =
        std::round(std::max(options.startMs, 0.0) * Sound::SAMPLE_RATE / 1000);
    const auto first =
        static_cast<std::size_t>(std::min(startFrame, static_cast<double>(sound->frameCount())));
    const bool forever = options.plays >= LOOP_FOREVER;
    const int plays = forever ? 0 : std::max(options.plays, 1);
    if (first >= sound->frameCount()) {
        auto ended = std::make_shared<Voice>(this, -1, options.volume, options.pan);
        ended->setSound(std::move(sound), first, plays);
        ended->markFinished();
        return Channel(ended);
    }
    const int index = freeChannel();
    if (index < 0) return std::nullopt;
    auto voice = std::make_shared<Voice>(this, index, options.volume, options.pan);
    voice->setSound(std::move(sound), first, plays);
    return start(std::move(voice), forever ? -1 : plays - 1);
}

std::optional<Channel> AudioDevice::playFed(Feeder feeder, double volume) {
    const int index = freeChannel();
    if (index < 0) return std::nullopt;
    auto voice = std::make_shared<Voice>(this, index, volume, 0);
    voice->setFeeder(std::move(feeder), silenceChunk_);
    claim(voice);  // keeps the channel taken while the feeder runs
    feed(*voice);
    return start(std::move(voice), -1);
}

// `loops` is SDL_mixer's count of repeats after the first play (-1: forever).
std::optional<Channel> AudioDevice::start(std::shared_ptr<Voice> voice, int loops) {
    const int index = voice->index();
    if (voices_[index] != voice) claim(voice);
    // Effects and levels are set before the channel starts, so its first
    // mixed buffer already has them.
    Mix_RegisterEffect(index, &Voice::mixEffect, nullptr, voice.get());
    voice->applyVolume();
    voice->applyPan();
    if (Mix_PlayChannel(index, voice->chunk(), loops) < 0) {
        logFailure("cannot start a channel");
        Mix_UnregisterAllEffects(index);
        voice->markFinished();
        return std::nullopt;
    }
    return Channel(std::move(voice));
}

void AudioDevice::claim(const std::shared_ptr<Voice>& voice) {
    const int index = voice->index();
    // Takes the mixer lock, so a buffer still in progress for the channel's
    // last voice is done before it is replaced; and drops the effects that
    // SDL_mixer leaves behind when a repeated sound ends inside a buffer.
    Mix_UnregisterAllEffects(index);
    running_[index].store(voice.get(), std::memory_order_release);
    voices_[index] = voice;
}

void AudioDevice::pump() {
    for (int i = 0; i < channelCount(); ++i) {
        const std::shared_ptr<Voice> voice = voices_[i];  // a feeder may start sounds
        if (voice && voice->fed() && !voice->finished()) feed(*voice);
    }
}

void AudioDevice::feed(Voice& voice) {
    SampleBlockQueue& queue = voice.queue();
    if (queue.drained()) {
        Mix_HaltChannel(voice.index());
        return;
    }
    while (!voice.finished() && queue.wantsBlock()) {
        std::span<float> block = queue.writeBlock();
        queue.commit(voice.feeder()(block));
    }
}

void AudioDevice::setMuted(bool muted) {
    muted_ = muted;
    for (const auto& voice : voices_)
        if (voice && !voice->finished()) voice->applyVolume();
    music_.setMuted(muted);
}

}  // namespace engine::audio
