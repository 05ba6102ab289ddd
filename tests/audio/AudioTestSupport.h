#pragma once
// Shared by the audio tests: an open device per test, a recorder of what
// the mixer sends out, waits that never assume how fast the audio thread is.

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Sound.h"

namespace audio_test {

using engine::audio::AudioDevice;
using engine::audio::Sound;

// Polls until cond holds; false after a generous timeout.
inline bool waitUntil(const std::function<bool()>& cond,
                      std::chrono::seconds timeout = std::chrono::seconds(20)) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!cond()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Records the mixer's output, keeping only frames that are not silent.
class MixCapture {
public:
    MixCapture() { Mix_SetPostMix(&MixCapture::onMix, this); }
    ~MixCapture() { Mix_SetPostMix(nullptr, nullptr); }

    // Interleaved left/right samples of every non-silent frame so far.
    std::vector<float> samples() const {
        std::lock_guard lock(mutex_);
        return samples_;
    }
    std::size_t frames() const { return samples().size() / 2; }

    // Waits for `count` more mixer buffers, so that what was mixed before
    // the call has been recorded.
    bool waitForBuffers(int count) {
        std::unique_lock lock(mutex_);
        const std::uint64_t target = buffers_ + count;
        return changed_.wait_for(lock, std::chrono::seconds(20),
                                 [&] { return buffers_ >= target; });
    }

private:
    static void onMix(void* self, Uint8* stream, int bytes) {
        auto& capture = *static_cast<MixCapture*>(self);
        const auto* samples = reinterpret_cast<const float*>(stream);
        {
            std::lock_guard lock(capture.mutex_);
            for (int i = 0; i + 1 < bytes / 4; i += 2)
                if (samples[i] != 0 || samples[i + 1] != 0)
                    capture.samples_.insert(capture.samples_.end(), samples + i, samples + i + 2);
            ++capture.buffers_;
        }
        capture.changed_.notify_all();
    }

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<float> samples_;
    std::uint64_t buffers_ = 0;
};

// A sound whose every frame is (left, right).
inline std::shared_ptr<Sound> constantSound(std::size_t frames, float left, float right) {
    std::vector<float> samples;
    for (std::size_t i = 0; i < frames; ++i) samples.insert(samples.end(), {left, right});
    return Sound::fromSamples(std::move(samples));
}

// A sound whose frame i is ((i + 1) / frames) on both sides.
inline std::shared_ptr<Sound> rampSound(std::size_t frames) {
    std::vector<float> samples;
    for (std::size_t i = 0; i < frames; ++i) {
        const float v = static_cast<float>(i + 1) / frames;
        samples.insert(samples.end(), {v, v});
    }
    return Sound::fromSamples(std::move(samples));
}

inline int mixerVolumeOf(int channel) { return Mix_Volume(channel, -1); }

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Headless unless the run names a driver itself.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        device = AudioDevice::open();
        ASSERT_NE(device, nullptr);
    }

    std::unique_ptr<AudioDevice> device;
};

}  // namespace audio_test
