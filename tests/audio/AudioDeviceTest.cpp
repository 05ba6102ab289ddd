/*
 * Plays short generated sounds through an open AudioDevice and checks them from two sides: what
 * the Channel handles report, and what the mixer really did, read through SDL_mixer calls or a
 * MixCapture. The mixer runs on its own thread, so tests poll with waitUntil and then let further
 * buffers pass before they count frames. A capture is created before the sound starts, or the
 * first frames would be missed. Generated samples are non-zero on at least one side, as the
 * capture drops silent frames and the counts would no longer match.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/AudioDevice.h"
#include "tests/audio/AudioTestSupport.h"

namespace audio_test {
namespace {

using engine::audio::Channel;

// In frames: 441 / 44100 Hz = 10 ms.
constexpr std::size_t TEN_MS = 441;

// Plays a one-shot to its end and waits until its last frames were recorded.
void playToEnd(Channel& channel, MixCapture& capture) {
    // A failed ASSERT returns from this helper only, so the calling test goes on to its own
    // checks.
    ASSERT_TRUE(waitUntil([&] { return !channel.playing(); }));
    ASSERT_TRUE(capture.waitForBuffers(2));
}

TEST_F(AudioTest, OpensStereoFloatAt44100WithEnoughChannelsAndOnlyOnce) {
    int rate = 0;
    int channels = 0;
    Uint16 format = 0;
    ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
    EXPECT_EQ(rate, 44100);
    EXPECT_EQ(format, AUDIO_F32SYS);
    EXPECT_EQ(channels, 2);
    EXPECT_GE(device->channelCount(), 32);
    // Mix_AllocateChannels(-1) only reports the current number and changes nothing.
    EXPECT_EQ(Mix_AllocateChannels(-1), device->channelCount());

    // A second open is refused while the first device lives. Destroying that one makes opening
    // possible again; the device opened last is a temporary, closed at the end of its statement.
    EXPECT_EQ(AudioDevice::open(), nullptr);
    device.reset();
    EXPECT_NE(AudioDevice::open(), nullptr);
}

// A count of 0 plays once, just like 1; a count of 3 is heard as 3 * 441 = 1323 frames.
TEST_F(AudioTest, PlayCountRepeatsTheWholeSoundThenTheChannelEnds) {
    struct Case {
        int plays;
        std::size_t heardFrames;
    };
    const auto sound = constantSound(TEN_MS, 0.25f, 0.25f);
    for (const Case c :
         {Case{0, TEN_MS}, Case{1, TEN_MS}, Case{2, 2 * TEN_MS}, Case{3, 3 * TEN_MS}}) {
        SCOPED_TRACE(c.plays);
        MixCapture capture;
        auto channel = device->play(sound, {.plays = c.plays});
        ASSERT_TRUE(channel);
        playToEnd(*channel, capture);
        EXPECT_EQ(capture.frames(), c.heardFrames);
        // The position is the place within the sound, not the time played in total: after three
        // plays it is still 10 ms.
        EXPECT_DOUBLE_EQ(channel->positionMs(), sound->lengthMs());
        EXPECT_EQ(Mix_Playing(channel->index()), 0);
    }
}

TEST_F(AudioTest, EndlessLoopOutlivesAOneShotAndStopsOnlyWhenAsked) {
    const auto sound = constantSound(TEN_MS, 0.25f, 0.25f);
    MixCapture capture;
    auto loop = device->play(sound, {.plays = AudioDevice::LOOP_FOREVER});
    auto once = device->play(sound);
    ASSERT_TRUE(loop && once);
    EXPECT_NE(loop->index(), once->index());

    ASSERT_TRUE(waitUntil([&] { return !once->playing(); }));
    // 20 * 441 frames are 200 ms of output, far longer than the one-shot, so the loop must have
    // gone round many times. Where both sounds overlap, the mixed frame counts once.
    ASSERT_TRUE(waitUntil([&] { return capture.frames() > 20 * TEN_MS; }));
    EXPECT_TRUE(loop->playing());
    // An endless loop wraps its position, so it stays below the sound's length.
    EXPECT_LT(loop->positionMs(), sound->lengthMs());

    loop->stop();
    EXPECT_FALSE(loop->playing());
    EXPECT_EQ(Mix_Playing(loop->index()), 0);
    // Stopping a channel that has already stopped must be harmless.
    loop->stop();
}

TEST_F(AudioTest, StartPositionSkipsAheadAndEachLoopRestartsThere) {
    const auto sound = rampSound(1000);
    // Frame 500 of 1000, written as milliseconds. Both plays then cover frames 500 to 999, which
    // makes 2 plays * 500 frames * 2 samples = 2000 samples.
    const double startMs = 500 * 1000.0 / Sound::SAMPLE_RATE;
    MixCapture capture;
    auto channel = device->play(sound, {.startMs = startMs, .plays = 2});
    ASSERT_TRUE(channel);
    playToEnd(*channel, capture);

    const auto heard = capture.samples();
    ASSERT_EQ(heard.size(), 2 * 2 * 500u);
    // The ramp gives each frame its own value, so a wrong restart shows up: heard frame 499 must
    // be source frame 999, and heard frame 500 is source frame 500 again.
    for (std::size_t frame = 0; frame < 1000; ++frame)
        ASSERT_FLOAT_EQ(heard[frame * 2], sound->samples()[(500 + frame % 500) * 2]) << frame;
    EXPECT_DOUBLE_EQ(channel->positionMs(), sound->lengthMs());
}

// Starting too late is not a failure: the result holds a channel that has ended, has index -1 and
// still accepts calls. A null sound, in contrast, gives an empty result.
TEST_F(AudioTest, StartAtOrPastTheEndGivesAnEndedChannelWithoutTakingOne) {
    const auto sound = constantSound(TEN_MS, 0.25f, 0.25f);
    for (double startMs : {sound->lengthMs(), sound->lengthMs() + 100}) {
        auto channel = device->play(sound, {.startMs = startMs});
        ASSERT_TRUE(channel);
        EXPECT_FALSE(channel->playing());
        EXPECT_EQ(channel->index(), -1);
        channel->setVolume(0.5);
        channel->stop();
    }
    EXPECT_FALSE(device->play(nullptr));
}

TEST_F(AudioTest, HandleOfAnEndedSoundLeavesTheChannelsNextSoundAlone) {
    const auto sound = constantSound(TEN_MS, 0.25f, 0.25f);
    auto first = device->play(sound);
    ASSERT_TRUE(first);
    ASSERT_TRUE(waitUntil([&] { return !first->playing(); }));

    auto second = device->play(sound, {.plays = AudioDevice::LOOP_FOREVER, .volume = 0.5});
    ASSERT_TRUE(second);
    // The rest of the test depends on the mixer channel being reused: two handles now carry the
    // same index, and the older one must no longer reach the mixer.
    ASSERT_EQ(second->index(), first->index());
    first->setVolume(0);
    first->setPan(-1);
    first->stop();
    EXPECT_TRUE(second->playing());
    EXPECT_EQ(Mix_Playing(second->index()), 1);
    // 0.5 * 128 = 64, so setVolume(0) on the old handle did not get through, though that handle
    // remembers the 0 for itself.
    EXPECT_EQ(mixerVolumeOf(second->index()), 64);
    EXPECT_DOUBLE_EQ(first->volume(), 0);

    // Handles may outlive the device: they report an ended sound, and their setters and stop must
    // do no harm.
    device.reset();
    EXPECT_FALSE(second->playing());
    second->setVolume(1);
    second->setPan(1);
    second->stop();
}

TEST_F(AudioTest, NoFreeChannelIsAClearResultUntilOneIsFreed) {
    const auto sound = constantSound(TEN_MS, 0.25f, 0.25f);
    std::vector<Channel> loops;
    // Endless loops keep their channels taken, so after this loop not one is free.
    for (int i = 0; i < device->channelCount(); ++i) {
        auto channel = device->play(sound, {.plays = AudioDevice::LOOP_FOREVER});
        ASSERT_TRUE(channel) << i;
        loops.push_back(*channel);
    }
    EXPECT_FALSE(device->play(sound));
    int feederCalls = 0;
    EXPECT_FALSE(device->playFed([&](std::span<float>) -> std::size_t {
        ++feederCalls;
        return 0;
    }));
    // The refusal comes before the feeder is asked for data, so a caller loses no samples by it.
    EXPECT_EQ(feederCalls, 0);

    loops[5].stop();
    auto again = device->play(sound);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->index(), loops[5].index());
    // Relies on channels being handed out in order from 0, so that loops[5] has index 5. Its
    // handle stays ended although a new sound now plays on that same channel.
    for (const auto& loop : loops) EXPECT_EQ(loop.playing(), loop.index() != 5);
}

// Each level is tried on both paths, as a start option and through setVolume on a running sound.
// The mixer scale ends at 128: 0.5 gives 64, while 2.68 and infinity both give 128. Negative
// levels and NaN give 0.
TEST_F(AudioTest, LevelsAboveOneClampAtTheMixerAndBadLevelsAreSilent) {
    struct Case {
        double level;
        int mixer;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const auto sound = constantSound(TEN_MS, 0.25f, 0.25f);
    auto setLater = device->play(sound, {.plays = AudioDevice::LOOP_FOREVER});
    ASSERT_TRUE(setLater);
    for (const Case c : {Case{0, 0}, Case{0.5, 64}, Case{1, 128}, Case{2.68, 128}, Case{3.5, 128},
                         Case{inf, 128}, Case{-1, 0}, Case{std::nan(""), 0}}) {
        SCOPED_TRACE(c.level);
        auto atStart = device->play(sound, {.plays = AudioDevice::LOOP_FOREVER, .volume = c.level});
        ASSERT_TRUE(atStart);
        EXPECT_EQ(mixerVolumeOf(atStart->index()), c.mixer);
        atStart->stop();
        setLater->setVolume(c.level);
        EXPECT_EQ(mixerVolumeOf(setLater->index()), c.mixer);
    }
    setLater->setVolume(3.5);
    // The handle reports the level as it was set, not the clamped mixer value.
    EXPECT_DOUBLE_EQ(setLater->volume(), 3.5);
}

// Above 1 the level is a gain of its own; where it would pass full scale, the limiter holds
// the peaks just under it, so nothing clips or wraps. Fed sounds get the same gain.
TEST_F(AudioTest, LevelsAboveOneAmplifyThroughALimiterThatNeverClips) {
    struct Case {
        float sample;
        double level;
        bool fed;
        float heard;
    };
    const float ceiling = 0.98f;
    // Worked values: 0.25 * 2 = 0.5 and 0.3 * 1.2 = 0.36 pass unchanged, while 0.6 * 3.5 = 2.1 and
    // 0.9 * 2.68 = 2.412 are held at 0.98.
    for (const Case c : {Case{0.25f, 2, false, 0.5f}, Case{0.6f, 3.5, false, ceiling},
                         Case{0.6f, 1, false, 0.6f}, Case{0.3f, 1.2, false, 0.36f},
                         Case{0.25f, 2, true, 0.5f}, Case{0.9f, 2.68, true, ceiling}}) {
        SCOPED_TRACE(testing::Message() << c.sample << " at " << c.level << (c.fed ? " fed" : ""));
        MixCapture capture;
        int blocks = 0;
        auto feeder = [&](std::span<float> block) {
            std::fill(block.begin(), block.end(), c.sample);
            // One full block, then an empty one to end the sound. The span counts samples and the
            // answer counts frames, hence the division by two.
            return ++blocks == 1 ? block.size() / 2 : 0;
        };
        auto channel = c.fed ? device->playFed(feeder, c.level)
                             : device->play(constantSound(TEN_MS, c.sample, -c.sample),
                                            {.volume = c.level});
        ASSERT_TRUE(channel);
        ASSERT_TRUE(waitUntil([&] {
            // A fed sound gets its further blocks, and so its end, through pump.
            device->pump();
            return !channel->playing();
        }));
        ASSERT_TRUE(capture.waitForBuffers(2));
        const auto heard = capture.samples();
        ASSERT_FALSE(heard.empty());
        // Holds from the very first sample, so the gain and the limiter may not fade in. The
        // absolute value is taken because the played sound is negative on the right.
        for (float sample : heard) ASSERT_NEAR(std::abs(sample), c.heard, 1e-5f);
    }
}

TEST_F(AudioTest, PanSendsTheSoundTowardsOneSide) {
    struct Case {
        double pan;
        float left;
        float right;
    };
    const auto sound = constantSound(TEN_MS, 0.5f, 0.5f);
    // Panning lowers the far side and leaves the near one alone: at -0.5 the right side is 0.5 *
    // (1 - 0.5) = 0.25. Values outside -1..1 clamp, so -7 acts as -1.
    for (const Case c : {Case{-1, 0.5f, 0}, Case{1, 0, 0.5f}, Case{0, 0.5f, 0.5f},
                         Case{-0.5, 0.5f, 0.25f}, Case{-7, 0.5f, 0}}) {
        SCOPED_TRACE(c.pan);
        MixCapture capture;
        auto channel = device->play(sound, {.pan = c.pan});
        ASSERT_TRUE(channel);
        playToEnd(*channel, capture);
        const auto heard = capture.samples();
        ASSERT_EQ(heard.size(), 2 * TEN_MS);
        EXPECT_NEAR(heard[0], c.left, 0.005);
        EXPECT_NEAR(heard[1], c.right, 0.005);
        EXPECT_DOUBLE_EQ(channel->pan(), std::clamp(c.pan, -1.0, 1.0));
    }
}

TEST_F(AudioTest, MuteSilencesEveryChannelAndUnmuteGivesBackEachLevel) {
    const auto sound = constantSound(TEN_MS, 0.25f, 0.25f);
    const int forever = AudioDevice::LOOP_FOREVER;
    auto half = device->play(sound, {.plays = forever, .volume = 0.5});
    auto loud = device->play(sound, {.plays = forever, .volume = 2});
    ASSERT_TRUE(half && loud);

    device->setMuted(true);
    EXPECT_TRUE(device->muted());
    auto startedMuted = device->play(sound, {.plays = forever, .volume = 0.8});
    ASSERT_TRUE(startedMuted);
    // A level set while muted must stay silent, yet be the one that unmuting restores: 0.25 * 128
    // = 32, not the earlier 64.
    half->setVolume(0.25);
    for (const auto& channel : {*half, *loud, *startedMuted})
        EXPECT_EQ(mixerVolumeOf(channel.index()), 0);
    EXPECT_DOUBLE_EQ(startedMuted->volume(), 0.8);

    device->setMuted(false);
    EXPECT_EQ(mixerVolumeOf(half->index()), 32);
    EXPECT_EQ(mixerVolumeOf(loud->index()), 128);
    // 0.8 * 128 = 102.4, cut to 102.
    EXPECT_EQ(mixerVolumeOf(startedMuted->index()), 102);
}

TEST_F(AudioTest, MutedDeviceSendsOutSilence) {
    device->setMuted(true);
    MixCapture capture;
    auto channel = device->play(constantSound(TEN_MS, 0.5f, 0.5f));
    ASSERT_TRUE(channel);
    // Muting does not pause: the sound still has to run to its end, or this wait would fail.
    playToEnd(*channel, capture);
    EXPECT_EQ(capture.frames(), 0u);
}

}  // namespace
}  // namespace audio_test
