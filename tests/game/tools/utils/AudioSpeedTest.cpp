#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/SampleBlockQueue.h"
#include "engine/audio/Sound.h"
#include "game/tools/utils/AudioSpeed.h"

using engine::audio::SampleBlockQueue;
using engine::audio::Sound;
using game::AudioSpeed;

namespace {

constexpr std::size_t BLOCK = SampleBlockQueue::BLOCK_FRAMES;

// A sound whose frame i holds (i, -i), so every written frame names its source.
std::shared_ptr<Sound> numberedSound(std::size_t frames) {
    std::vector<float> samples;
    for (std::size_t i = 0; i < frames; ++i) samples.insert(samples.end(), {float(i), -float(i)});
    return Sound::fromSamples(std::move(samples));
}

// Asks for blocks as the fed sound does until a short answer (or `limit` answers); returns the
// answer sizes and the source frame of every written frame.
struct Played {
    std::vector<std::size_t> answers;
    std::vector<float> frames;
};
Played feed(AudioSpeed& player, std::size_t limit = 16) {
    Played played;
    std::vector<float> block(SampleBlockQueue::BLOCK_SAMPLES, 0.5f);
    while (played.answers.size() < limit) {
        const std::size_t n = player.fill(block);
        played.answers.push_back(n);
        for (std::size_t i = 0; i < n; ++i) {
            EXPECT_EQ(block[2 * i + 1], -block[2 * i]);
            played.frames.push_back(block[2 * i]);
        }
        if (n < BLOCK) break;
    }
    return played;
}

// Whether `frame` is the source frame at `phase`, allowing for the rounding of a position that
// is stepped frame by frame.
bool heardAt(float frame, double phase) {
    return frame == std::floor(phase + 1e-6) || frame == std::floor(phase - 1e-6);
}

// A single play at each speed: how the answers end and which frames are heard (no
// interpolation: output frame j is source frame floor(j * speed)).
TEST(AudioSpeedTest, ASinglePlayAnswersInBlocksAndEndsAtTheEndOfTheSound) {
    struct Case {
        double speed;
        std::size_t length;
        std::vector<std::size_t> answers;
    };
    const std::vector<Case> cases = {
        {1, 3000, {BLOCK, 952}},
        {1, 2 * BLOCK, {BLOCK, BLOCK, 0}},  // a whole number of blocks ends on an empty one
        {0.5, 3000, {BLOCK, BLOCK, 1904}},  // slower: the last frames are still heard
        {0.75, 3000, {BLOCK, 1952}},
        {2, 3000, {1500}},
        {1.1, 3000, {BLOCK, 680}},
        {5000, 3000, {1}},  // steps past the end at once: the first frame only
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << ", " << c.length << " frames");
        AudioSpeed player(numberedSound(c.length), nullptr);
        player.setSpeed(c.speed);
        player.play();
        const Played played = feed(player);
        EXPECT_EQ(played.answers, c.answers);
        for (std::size_t j = 0; j < played.frames.size(); ++j)
            ASSERT_TRUE(heardAt(played.frames[j], j * c.speed)) << "frame " << j;
        ASSERT_FALSE(played.frames.empty());
        EXPECT_GT(played.frames.back() + c.speed, float(c.length - 1));  // nothing left unheard
    }
}

// A loop answers full blocks for ever, wrapping both ways, whatever the step.
TEST(AudioSpeedTest, ALoopWrapsBothWaysAtAnySpeed) {
    const std::size_t length = 3000;
    for (double speed : {1.0, -1.0, 0.5, 2.5, -7001.0, 7001.0, 0.0}) {
        SCOPED_TRACE(speed);
        AudioSpeed player(numberedSound(length), nullptr);
        player.setSpeed(speed);
        player.play(true);
        const Played played = feed(player, 3);
        EXPECT_EQ(played.answers, std::vector<std::size_t>(3, BLOCK));
        for (std::size_t j = 0; j < played.frames.size(); ++j) {
            double expected = std::fmod(j * speed, double(length));
            if (expected < 0) expected += length;
            ASSERT_TRUE(heardAt(played.frames[j], expected)) << "frame " << j;
        }
    }
}

// Nothing to hear is an empty answer, which ends the fed sound at once.
TEST(AudioSpeedTest, AnEmptySoundOrASinglePlayThatCannotMoveForwardEndsAtOnce) {
    struct Case {
        std::size_t length;
        double speed;
        bool loop;
    };
    for (const Case& c :
         {Case{0, 1, false}, Case{0, 1, true}, Case{0, -1, true}, Case{3000, 0, false},
          Case{3000, -1, false}, Case{3000, std::nan(""), false}}) {
        SCOPED_TRACE(testing::Message() << c.length << " frames, speed " << c.speed);
        AudioSpeed player(numberedSound(c.length), nullptr);
        player.setSpeed(c.speed);
        player.play(c.loop);
        EXPECT_EQ(feed(player).answers, std::vector<std::size_t>{0});
    }
    AudioSpeed none(nullptr, nullptr);
    none.play();
    EXPECT_EQ(feed(none).answers, std::vector<std::size_t>{0});
}

}  // namespace
