#pragma once
// The open audio device: 44.1 kHz stereo float output mixed by SDL_mixer,
// a fixed set of channels that sounds and sample-fed sounds start on, the
// music stream, and the global mute. One may be open at a time. Every call
// is for the main thread; the audio thread only runs the mixer.

#include <SDL_mixer.h>

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/Channel.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/audio/Sound.h"

namespace engine::audio {

class Voice;

class AudioDevice {
public:
    static constexpr int DEFAULT_CHANNELS = 32;
    // The play count that means "until stopped".
    static constexpr int LOOP_FOREVER = 2147483647;

    // Opens the default output. nullptr, with one log line, when there is no
    // usable device or one is open already.
    static std::unique_ptr<AudioDevice> open(int channels = DEFAULT_CHANNELS);
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    struct PlayOptions {
        double startMs = 0;
        int plays = 1;  // 0 and 1 play once; LOOP_FOREVER loops until stopped
        double volume = 1;
        double pan = 0;
    };
    // Starts the sound on a free channel; nullopt when every channel is busy
    // (or sound is null). A start at or past the end gives an ended channel.
    std::optional<Channel> play(std::shared_ptr<const Sound> sound, const PlayOptions& options);
    std::optional<Channel> play(std::shared_ptr<const Sound> sound) {
        return play(std::move(sound), PlayOptions{});
    }

    // Writes up to SampleBlockQueue::BLOCK_FRAMES stereo frames (left, right,
    // ...) into the block and returns how many it wrote; fewer ends the sound.
    using Feeder = std::function<std::size_t(std::span<float> block)>;
    // Starts a sound fed block by block. The feeder is called on the main
    // thread: at once to fill the queue ahead, then from pump() as the audio
    // thread uses blocks up. nullopt (and no call) when no channel is free.
    std::optional<Channel> playFed(Feeder feeder, double volume = 1);
    // Once per frame: refills the queues of sample-fed sounds and ends those
    // whose last block has been played.
    void pump();

    // Silences every channel and the music; each keeps its own level for the
    // unmute, and sounds started while muted start silent.
    void setMuted(bool muted);
    bool muted() const { return muted_; }

    MusicPlayer& music() { return music_; }
    int channelCount() const { return static_cast<int>(voices_.size()); }

    // The mixer's volume (0 to MIX_MAX_VOLUME) for a level. A level of 1 is a
    // sound's own loudness; the mixer cannot amplify, so louder ones give its
    // full volume and the channel applies the rest itself.
    static int mixerVolume(double level);

private:
    explicit AudioDevice(int channels);
    static void onChannelFinished(int index);

    int freeChannel() const;
    void claim(const std::shared_ptr<Voice>& voice);
    std::optional<Channel> start(std::shared_ptr<Voice> voice, int loops);
    void feed(Voice& voice);

    // The voice each channel was last started with, for the finish callback
    // (audio thread); replaced only under the mixer lock.
    std::unique_ptr<std::atomic<Voice*>[]> running_;
    std::vector<std::shared_ptr<Voice>> voices_;
    std::vector<float> silence_;
    Mix_Chunk silenceChunk_{};
    MusicPlayer music_;
    bool muted_ = false;

    static AudioDevice* instance_;
};

}  // namespace engine::audio
