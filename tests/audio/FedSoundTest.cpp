// The sample-fed sound through a real device: blocks asked for ahead, played
// in order, and the end of the sound at the first short or empty block.

#include <vector>

#include "engine/audio/SampleBlockQueue.h"
#include "tests/audio/AudioTestSupport.h"

namespace audio_test {
namespace {

using engine::audio::Channel;
using engine::audio::SampleBlockQueue;

// Counted in frames; a block's span holds twice as many floats.
constexpr std::size_t FULL = SampleBlockQueue::BLOCK_FRAMES;

// Writes a numbered, never silent stream; answers each call with the next
// of `answers` frames, or full blocks once they are used up.
class CountingFeeder {
public:
    // Answers are frame counts and may not exceed FULL, or the feeder would write past its block.
    explicit CountingFeeder(std::vector<std::size_t> answers = {}) : answers_(std::move(answers)) {}

    // The returned function holds a pointer to this object, which must therefore outlive any
    // pumping of the sound. The counters have no lock, so the function has to be called on the
    // thread that reads them.
    AudioDevice::Feeder feeder() {
        return [this](std::span<float> block) {
            blockSizes.push_back(block.size());
            const std::size_t n = calls < answers_.size() ? answers_[calls] : FULL;
            ++calls;
            for (std::size_t i = 0; i < n; ++i, ++written) {
                block[2 * i] = sampleAt(written);
                block[2 * i + 1] = -sampleAt(written);
            }
            return n;
        };
    }
    // Runs from 0.001 to 0.997 and starts again at frame 997. It never reaches zero, as the
    // capture would drop such a frame.
    static float sampleAt(std::size_t frame) { return static_cast<float>(frame % 997 + 1) / 1000; }

    std::size_t calls = 0;
    std::size_t written = 0;
    std::vector<std::size_t> blockSizes;

private:
    std::vector<std::size_t> answers_;
};

// Pumps as a frame loop would until the channel has ended.
void pumpToEnd(AudioDevice& device, Channel& channel, MixCapture& capture) {
    // Without pumping, the queue would run dry before the feeder could give its last block.
    ASSERT_TRUE(waitUntil([&] {
        device.pump();
        return !channel.playing();
    }));
    ASSERT_TRUE(capture.waitForBuffers(2));
}

TEST_F(AudioTest, FedSoundFillsItsQueueAheadWithWholeBlocksAtOnce) {
    CountingFeeder feed;
    auto channel = device->playFed(feed.feeder(), 0.5);
    ASSERT_TRUE(channel);
    // Already true when playFed returns, before any pump: the queue is filled during the call
    // itself.
    EXPECT_EQ(feed.calls, SampleBlockQueue::DEFAULT_BLOCKS);
    for (std::size_t size : feed.blockSizes) EXPECT_EQ(size, SampleBlockQueue::BLOCK_SAMPLES);
    EXPECT_EQ(mixerVolumeOf(channel->index()), 64);

    // Twice the queue's size can only be passed if played blocks make room and pump refills them.
    ASSERT_TRUE(waitUntil([&] {
        device->pump();
        return feed.calls > 2 * SampleBlockQueue::DEFAULT_BLOCKS;
    }));
    EXPECT_TRUE(channel->playing());
}

TEST_F(AudioTest, FedBlocksPlayInOrderAndTheFirstShortOrEmptyOneEndsTheSound) {
    // Each row ends with its only block below FULL. With {FULL, FULL, 1000} the sound is 2 * FULL
    // + 1000 frames long; {0} still gives a channel, but nothing is heard.
    const std::vector<std::vector<std::size_t>> cases = {
        {FULL, FULL, 1000}, {FULL, FULL, 0}, {0}, {5}, {FULL, FULL, FULL, FULL, FULL, 7}};
    for (const auto& answers : cases) {
        SCOPED_TRACE(answers.size());
        CountingFeeder feed(answers);
        MixCapture capture;
        auto channel = device->playFed(feed.feeder());
        ASSERT_TRUE(channel);
        pumpToEnd(*device, *channel, capture);

        // Once its answers are used up, the feeder would hand out full blocks, so a call too many
        // would show here and in the length.
        EXPECT_EQ(feed.calls, answers.size());
        const auto heard = capture.samples();
        ASSERT_EQ(heard.size(), 2 * feed.written);
        for (std::size_t frame = 0; frame < feed.written; ++frame) {
            // Exact equality is meant: at the default level the samples must arrive unscaled.
            ASSERT_EQ(heard[2 * frame], CountingFeeder::sampleAt(frame)) << frame;
            ASSERT_EQ(heard[2 * frame + 1], -CountingFeeder::sampleAt(frame)) << frame;
        }
        EXPECT_DOUBLE_EQ(channel->positionMs(), feed.written * 1000.0 / Sound::SAMPLE_RATE);
    }
}

TEST_F(AudioTest, StoppedFedSoundIsNoLongerAskedForData) {
    CountingFeeder feed;
    MixCapture capture;
    auto channel = device->playFed(feed.feeder());
    ASSERT_TRUE(channel);
    ASSERT_TRUE(waitUntil([&] {
        device->pump();
        return feed.calls > SampleBlockQueue::DEFAULT_BLOCKS;
    }));
    channel->stop();
    EXPECT_FALSE(channel->playing());
    const std::size_t asked = feed.calls;
    // Letting a mixer buffer pass before each pump gives a queue still in use the chance to ask
    // for more.
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(capture.waitForBuffers(1));
        device->pump();
    }
    EXPECT_EQ(feed.calls, asked);

    auto next = device->play(constantSound(441, 0.25f, 0.25f));
    ASSERT_TRUE(next);
    // Stopping has freed the mixer channel, and the next sound gets it.
    EXPECT_EQ(next->index(), channel->index());
}

}  // namespace
}  // namespace audio_test
