#pragma once
// A decoded sound: immutable interleaved stereo float frames at 44.1 kHz, the
// mixer's own format. Shared by every channel that plays it.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace engine::audio {

class Sound {
public:
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr int CHANNELS = 2;

    // Decode WAV, OGG or MP3 data into the mixer's format. They need an open
    // AudioDevice; on failure they write one log line and return nullptr.
    static std::shared_ptr<Sound> fromFile(const std::filesystem::path& path);
    static std::shared_ptr<Sound> fromMemory(std::span<const std::uint8_t> bytes);
    // Wraps frames already in the mixer's format (left, right, left, ...);
    // an odd trailing sample is dropped.
    static std::shared_ptr<Sound> fromSamples(std::vector<float> interleaved);

    std::size_t frameCount() const { return samples_.size() / CHANNELS; }
    double lengthMs() const { return frameCount() * 1000.0 / SAMPLE_RATE; }
    std::span<const float> samples() const { return samples_; }

private:
    explicit Sound(std::vector<float> samples) : samples_(std::move(samples)) {}

    std::vector<float> samples_;
};

}  // namespace engine::audio
