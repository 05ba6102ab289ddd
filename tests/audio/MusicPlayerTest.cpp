/*
 * Drives the device's single music player with short OGG and MP3 fixtures, comparing its answers
 * with SDL_mixer's own music volume and state. Volumes follow the 0..128 mixer scale, while the
 * player remembers the level it was given.
 */
#include <string>

#include "engine/audio/MusicPlayer.h"
#include "tests/audio/AudioTestSupport.h"

namespace audio_test {
namespace {

const std::string FIXTURES = std::string(FIXTURES_DIR) + "/audio/";
// Half a second, 22050 frames.
constexpr double TONE_FRAMES = 0.5 * 44100;

TEST_F(AudioTest, OggAndMp3MusicLoopAtAClampedVolumeUntilStopped) {
    auto& music = device->music();
    for (const char* name : {"tone.ogg", "tone.mp3"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(music.play(FIXTURES + name, AudioDevice::LOOP_FOREVER, 0.5));
        EXPECT_TRUE(music.playing());
        EXPECT_EQ(Mix_VolumeMusic(-1), 64);
        music.setVolume(3.5);
        EXPECT_EQ(Mix_VolumeMusic(-1), 128);
        EXPECT_DOUBLE_EQ(music.volume(), 3.5);
        music.stop();
        EXPECT_FALSE(music.playing());
        EXPECT_EQ(Mix_PlayingMusic(), 0);
    }
}

TEST_F(AudioTest, MusicPlaysItsCountThenEnds) {
    for (int plays : {1, 2}) {
        SCOPED_TRACE(plays);
        MixCapture capture;
        ASSERT_TRUE(device->music().play(FIXTURES + "tone.ogg", plays));
        ASSERT_TRUE(waitUntil([&] { return !device->music().playing(); }));
        ASSERT_TRUE(capture.waitForBuffers(2));
        // The tolerance of 5 % of one play (about 1100 frames) leaves room for codec padding and
        // for silent frames the capture skips, yet a missing or extra play would be 22050 frames
        // off.
        EXPECT_NEAR(static_cast<double>(capture.frames()), plays * TONE_FRAMES, 0.05 * TONE_FRAMES);
    }
}

TEST_F(AudioTest, MissingMusicFileFailsAndPlaysNothing) {
    ASSERT_TRUE(device->music().play(FIXTURES + "tone.ogg", AudioDevice::LOOP_FOREVER));
    EXPECT_FALSE(device->music().play(FIXTURES + "no-such-track.mp3", 1));
    // The failed call also ends the track that was playing before it.
    EXPECT_FALSE(device->music().playing());
}

TEST_F(AudioTest, MuteSilencesMusicAndGivesBackItsVolume) {
    auto& music = device->music();
    ASSERT_TRUE(music.play(FIXTURES + "tone.ogg", AudioDevice::LOOP_FOREVER, 0.5));
    device->setMuted(true);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    music.setVolume(0.25);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    // A track started while muted begins silent, and its own level replaces the earlier 0.25, so
    // unmuting gives 128 rather than 32.
    ASSERT_TRUE(music.play(FIXTURES + "tone.mp3", AudioDevice::LOOP_FOREVER, 1));
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    device->setMuted(false);
    EXPECT_EQ(Mix_VolumeMusic(-1), 128);
}

}  // namespace
}  // namespace audio_test
