/*
 * Covers how a Sound comes into being: decoded from memory or from a file, or built from raw
 * samples. Decoding needs an open device, which the AudioTest fixture supplies; tests in the plain
 * Sound suite run without one.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Sound.h"
#include "tests/audio/AudioTestSupport.h"

namespace audio_test {
namespace {

const std::string FIXTURES = std::string(FIXTURES_DIR) + "/audio/";

// Lowest byte first, as WAV wants it: 22050 (0x5622) in 4 bytes becomes 22 56 00 00.
void putLE(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A mono 16-bit WAV file at `rate` whose every sample is `value`.
std::vector<std::uint8_t> monoWav(int rate, std::size_t samples, std::int16_t value) {
    // Two bytes per sample. The RIFF size counts what follows its own field, 36 header bytes plus
    // the data: 100 samples give 200 and 236.
    const auto dataBytes = static_cast<std::uint32_t>(samples * 2);
    std::vector<std::uint8_t> wav;
    wav.reserve(44 + dataBytes);
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) wav.push_back(static_cast<std::uint8_t>(t[i]));
    };
    tag("RIFF");
    putLE(wav, 36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    putLE(wav, 16, 4);
    putLE(wav, 1, 2);  // PCM
    putLE(wav, 1, 2);  // mono
    putLE(wav, rate, 4);
    putLE(wav, rate * 2, 4);
    putLE(wav, 2, 2);
    putLE(wav, 16, 2);
    tag("data");
    putLE(wav, dataBytes, 4);
    for (std::size_t i = 0; i < samples; ++i) putLE(wav, static_cast<std::uint16_t>(value), 2);
    return wav;
}

TEST_F(AudioTest, WavInMemoryIsConvertedToStereoFloatAt44100) {
    // 2205 samples at 22050 Hz are 100 ms, thus 4410 frames at 44100 Hz, and 16384 / 32768 = 0.5.
    const auto sound = Sound::fromMemory(monoWav(22050, 2205, 16384));
    ASSERT_NE(sound, nullptr);
    EXPECT_NEAR(static_cast<double>(sound->frameCount()), 4410, 4);
    EXPECT_NEAR(sound->lengthMs(), 100, 0.1);
    const auto samples = sound->samples();
    // Measured in the middle, away from the edges where resampling can bend the value.
    const std::size_t middle = sound->frameCount() / 2;
    EXPECT_NEAR(samples[2 * middle], 0.5, 0.01);
    EXPECT_FLOAT_EQ(samples[2 * middle], samples[2 * middle + 1]);
}

TEST_F(AudioTest, OggAndMp3FilesDecodeToTheirLength) {
    for (const char* name : {"tone.ogg", "tone.mp3"}) {
        SCOPED_TRACE(name);
        const auto sound = Sound::fromFile(FIXTURES + name);
        ASSERT_NE(sound, nullptr);
        // Wide because lossy formats may pad: an MP3 consists of whole frames of 1152 samples,
        // about 26 ms each.
        EXPECT_NEAR(sound->lengthMs(), 500, 60);
    }
}

TEST_F(AudioTest, UndecodableDataGivesNoSound) {
    const std::vector<std::uint8_t> garbage(1000, 0x5a);
    std::vector<std::uint8_t> truncated = monoWav(44100, 100, 1);
    // Cuts inside the fmt chunk, whose body covers bytes 20 to 35, so neither a full format nor
    // any data is left.
    truncated.resize(30);
    EXPECT_EQ(Sound::fromMemory(garbage), nullptr);
    EXPECT_EQ(Sound::fromMemory(truncated), nullptr);
    EXPECT_EQ(Sound::fromMemory({}), nullptr);
    EXPECT_EQ(Sound::fromFile(FIXTURES + "no-such-sound.ogg"), nullptr);
}

// Uses TEST instead of TEST_F on purpose of the check: no fixture opens a device, so even the tone
// that decodes elsewhere gives null.
TEST(Sound, DecodingNeedsAnOpenDevice) {
    EXPECT_EQ(Sound::fromMemory(monoWav(44100, 100, 1)), nullptr);
    EXPECT_EQ(Sound::fromFile(FIXTURES + "tone.ogg"), nullptr);
}

TEST(Sound, SamplesAreWholeStereoFrames) {
    // The fifth sample has no partner and is dropped, leaving 2 frames.
    const auto sound = Sound::fromSamples({0.1f, 0.2f, 0.3f, 0.4f, 0.5f});
    EXPECT_EQ(sound->frameCount(), 2u);
    EXPECT_EQ(sound->samples().size(), 4u);
    EXPECT_DOUBLE_EQ(sound->lengthMs(), 2 * 1000.0 / 44100);
}

}  // namespace
}  // namespace audio_test
