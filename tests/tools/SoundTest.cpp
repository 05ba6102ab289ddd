/*
 * Tests sound making in three stages: recipes parsed from JSON into notes, notes rendered into
 * 16-bit stereo samples, and whole bakes that leave encoded files in the application folder. The
 * first two call SoundRecipe and Synthesizer directly and compare numbers worked out by hand. The
 * bakes check the files' format and that drivers sound different.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "tests/tools/BakeFixture.h"
#include "tools/baker/Baker.h"
#include "tools/baker/SoundRecipe.h"
#include "tools/baker/Synthesizer.h"

namespace baker::test {
namespace {

namespace fs = std::filesystem;

// Frequencies are counted from A4 at 440 Hz, with a factor of 2^(1/12) for each semitone. C4 lies
// nine semitones lower: 440 * 2^(-9/12) is about 261.626.
TEST(SoundRecipe, NoteNamesGiveEqualTemperedFrequencies) {
    struct Case {
        const char* name;
        double hz;
    };
    const Case cases[] = {{"A4", 440.0},    {"A5", 880.0},  {"C4", 261.626}, {"C#4", 277.183},
                          {"Eb3", 155.563}, {"B0", 30.868}, {"G8", 6271.93}};
    for (const Case& c : cases)
        EXPECT_NEAR(SoundRecipe::noteFrequency(c.name, "t"), c.hz, 0.01) << c.name;
}

TEST(SoundRecipe, SequenceStepsHoldAndRest) {
    // At 120 beats a minute a beat lasts 0.5 seconds, and a step of half a beat 0.25. The dash
    // holds C4 for a second step, the dot is silent, and E4 starts on the fourth step, at 3 * 0.25
    // = 0.75 seconds.
    SoundRecipe r = SoundRecipe::parse(
        R"({"sequences": [{"bpm": 120, "step": 0.5, "pattern": "C4 - . E4", "release": 0}]})", "t");
    ASSERT_EQ(r.notes.size(), 2u);
    EXPECT_DOUBLE_EQ(r.notes[0].at, 0.0);
    EXPECT_DOUBLE_EQ(r.notes[0].duration, 0.5);  // two steps of a quarter second
    EXPECT_DOUBLE_EQ(r.notes[1].at, 0.75);
    EXPECT_NEAR(r.notes[1].freq, 329.628, 0.01);
}

TEST(Synthesizer, LoopHasItsExactLengthAndWrapsItsTail) {
    // The note runs from 0.4 to 0.7 seconds in a loop of 0.5, so 0.1 seconds sound at the end and
    // 0.2 wrap to the beginning.
    SoundRecipe r = SoundRecipe::parse(
        R"({"length": 0.5, "loop": true,
            "notes": [{"at": 0.4, "dur": 0.3, "freq": 300, "attack": 0, "sustain": 1, "release": 0}]})",
        "t");
    std::vector<std::int16_t> samples = Synthesizer::render(r);
    // Half a second at 44100 Hz is 22050 frames, each with two interleaved samples. A tail
    // appended instead of wrapped would make this longer.
    ASSERT_EQ(samples.size(), 2u * 22050u);
    double early = 0;  // the note's last 0.2 s land on the loop's first 0.2 s
    // Looks at the first 4410 frames, 0.1 seconds, which lie well inside the wrapped tail.
    for (std::size_t i = 0; i < 2 * 4410; ++i)
        early = std::max(early, std::abs(double(samples[i])));
    EXPECT_GT(early, 1000);
    double middle = 0;  // 0.25 s in: before the note starts, after its wrapped tail ends
    for (std::size_t i = 2 * 11025; i < 2 * 13230; ++i)
        middle = std::max(middle, std::abs(double(samples[i])));
    EXPECT_EQ(middle, 0);
}

TEST(Synthesizer, LoudMixesBendInsteadOfWrappingAround) {
    // A full square wave with a gain of 4 goes far beyond what 16 bits hold. Plain conversion
    // would wrap peaks to the opposite sign; the test wants them pressed below the limit of 32767
    // but still above 30000.
    SoundRecipe r = SoundRecipe::parse(
        R"({"gain": 4, "notes": [{"dur": 0.1, "wave": "square", "freq": 100, "gain": 1,
                                  "attack": 0, "sustain": 1, "release": 0}]})",
        "t");
    std::vector<std::int16_t> samples = Synthesizer::render(r);
    int signChanges = 0, peak = 0;
    // Steps by two to follow one channel; neighbouring samples belong to different channels.
    for (std::size_t i = 2; i < samples.size(); i += 2) {
        signChanges += (samples[i] > 0) != (samples[i - 2] > 0);
        peak = std::max(peak, std::abs(int(samples[i])));
    }
    EXPECT_GT(peak, 30000);
    EXPECT_LE(signChanges, 21) << "a 100 Hz square changes sign 20 times in 0.1 s";
}

// Channels and rate from a WAV file's header.
std::pair<int, int> wavFormat(const std::string& wav) {
    // WAV numbers are little-endian. The cast keeps bytes above 127 from turning negative, which
    // would spoil the OR. Channels sit at byte 22 and the 32-bit rate at 24, read here as two
    // halves.
    auto u16 = [&](std::size_t at) {
        return int((unsigned char)wav[at]) | int((unsigned char)wav[at + 1]) << 8;
    };
    return {u16(22), u16(24) | u16(26) << 16};
}

class SoundBake : public BakeFixture {};

TEST_F(SoundBake, Mp3SoundsDecodeTo44100HzStereo) {
    source("sounds/audio/gift_jump2.mp3.json", R"({"notes": [{"dur": 0.2, "freq": "C5"}]})");
    Baker(options()).run();
    fs::path mp3 = root_ / "app/assets/audio/gift_jump2.mp3", wav = root_ / "decoded.wav";
    // Decoding goes through the lame program, which has to be on the path of the machine running
    // the tests.
    std::string command = "lame --quiet --decode '" + mp3.string() + "' '" + wav.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    auto [channels, rate] = wavFormat(Files::read(wav));
    EXPECT_EQ(channels, 2);
    EXPECT_EQ(rate, 44100);
}

TEST_F(SoundBake, EachDriverGetsItsOwnPitchedVoice) {
    // Both drivers share one voice and differ only in shift, so the different bytes checked at the
    // end come from the shift. The driver's key is put before the file name: B and
    // game_emocijos_01.ogg give Bgame_emocijos_01.ogg.
    source("sounds/drivers.json", R"({"B": {"voice": "en+m3", "shift": 300},
                                      "G": {"voice": "en+m3", "shift": 900}})");
    source("sounds/emocijos/game_emocijos_01.ogg.voice.json", R"({"text": "wow"})");
    Baker(options()).run();
    std::string boy = Files::read(root_ / "app/assets/emocijos/Bgame_emocijos_01.ogg");
    std::string monkey = Files::read(root_ / "app/assets/emocijos/Ggame_emocijos_01.ogg");
    // An Ogg stream opens with these four letters.
    EXPECT_EQ(boy.substr(0, 4), "OggS");
    EXPECT_NE(boy, monkey);
}

}  // namespace
}  // namespace baker::test
