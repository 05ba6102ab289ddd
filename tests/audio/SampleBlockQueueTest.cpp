/*
 * Tests the queue between a sample producer and a consumer without any audio device. Numbered
 * frames go in through writeBlock and commit and come out through read, so a lost, doubled or
 * swapped frame shows as a wrong number. A commit shorter than a full block closes the queue, and
 * the queue is drained once it is closed and its last frame has been read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "engine/audio/SampleBlockQueue.h"

namespace {

using engine::audio::SampleBlockQueue;

constexpr std::size_t FULL = SampleBlockQueue::BLOCK_FRAMES;

// Writes `frames` frames numbered from `first` (left = n, right = -n).
void writeNumbered(SampleBlockQueue& queue, std::size_t first, std::size_t frames) {
    // Filling the block does not hand it over; commit does, and its frame count decides whether
    // the stream goes on. A float holds whole numbers exactly up to 2^24, so frame numbers have to
    // stay below that.
    std::span<float> block = queue.writeBlock();
    for (std::size_t i = 0; i < frames; ++i) {
        block[2 * i] = static_cast<float>(first + i);
        block[2 * i + 1] = -static_cast<float>(first + i);
    }
    queue.commit(frames);
}

std::vector<float> readFrames(SampleBlockQueue& queue, std::size_t frames, std::size_t* got) {
    // Left samples are never negative in the numbered stream, so a -1 left in that place shows
    // that read did not touch the frame.
    std::vector<float> out(2 * frames, -1.0f);
    *got = queue.read(out);
    return out;
}

TEST(SampleBlockQueue, AsksForBlocksUntilFullAndAgainOnceOneIsRead) {
    SampleBlockQueue queue(3);
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(queue.wantsBlock());
        writeNumbered(queue, i * FULL, FULL);
    }
    EXPECT_FALSE(queue.wantsBlock());

    std::size_t got = 0;
    // A block's room comes back only with its last frame: after FULL - 1 frames the queue is still
    // full, and one more frame frees the block.
    readFrames(queue, FULL - 1, &got);
    EXPECT_EQ(got, FULL - 1);
    EXPECT_FALSE(queue.wantsBlock());
    readFrames(queue, 1, &got);
    EXPECT_TRUE(queue.wantsBlock());
    EXPECT_FALSE(queue.drained());
}

TEST(SampleBlockQueue, ReadsAcrossBlocksInOrderAndStarvingIsNotTheEnd) {
    SampleBlockQueue queue(2);
    writeNumbered(queue, 0, FULL);
    writeNumbered(queue, FULL, FULL);
    std::size_t got = 0;
    // Asks for more than is stored: the read crosses the block border, returns what there is and
    // reports 2 * FULL. Being empty does not drain an open queue.
    const auto out = readFrames(queue, 3 * FULL, &got);
    ASSERT_EQ(got, 2 * FULL);
    for (std::size_t i = 0; i < got; ++i) {
        ASSERT_EQ(out[2 * i], static_cast<float>(i));
        ASSERT_EQ(out[2 * i + 1], -static_cast<float>(i));
    }
    EXPECT_EQ(out[2 * got], -1.0f);  // nothing written past what was there
    EXPECT_FALSE(queue.drained());
    EXPECT_TRUE(queue.wantsBlock());

    writeNumbered(queue, 2 * FULL, FULL);
    readFrames(queue, 10, &got);
    EXPECT_EQ(got, 10u);
}

TEST(SampleBlockQueue, ShortOrEmptyBlockIsTheLastAndDrainsOnceRead) {
    for (std::size_t last : {std::size_t{0}, std::size_t{1}, FULL - 1}) {
        SCOPED_TRACE(last);
        SampleBlockQueue queue(4);
        writeNumbered(queue, 0, FULL);
        writeNumbered(queue, FULL, last);
        EXPECT_TRUE(queue.closed());
        // Two of the four blocks are still unused; it is the closing that stops the requests.
        EXPECT_FALSE(queue.wantsBlock());

        std::size_t got = 0;
        readFrames(queue, FULL, &got);
        EXPECT_EQ(got, FULL);
        // An empty last block leaves nothing to read, so the queue is drained at once; with 1 or
        // FULL - 1 frames it is not.
        EXPECT_EQ(queue.drained(), last == 0);
        const auto out = readFrames(queue, 2 * FULL, &got);
        EXPECT_EQ(got, last);
        EXPECT_TRUE(queue.drained());
        if (last > 0) {
            EXPECT_EQ(out[2 * (last - 1)], static_cast<float>(FULL + last - 1));
        }
        readFrames(queue, FULL, &got);
        EXPECT_EQ(got, 0u);
    }
}

TEST(SampleBlockQueue, OversizedCommitCountsAsAFullBlock) {
    SampleBlockQueue queue(2);
    queue.commit(FULL + 100);
    EXPECT_FALSE(queue.closed());
    EXPECT_TRUE(queue.wantsBlock());
}

// The producer on this thread, the consumer on another reading in uneven
// pieces: every frame arrives once, in order.
TEST(SampleBlockQueue, ConcurrentProducerAndConsumerKeepTheStreamIntact) {
    constexpr std::size_t BLOCKS = 400;
    // The 123 extra frames form the short block that closes the queue and lets both loops end.
    constexpr std::size_t TOTAL = BLOCKS * FULL + 123;
    SampleBlockQueue queue(4);
    std::vector<float> received;
    received.reserve(2 * TOTAL);
    std::thread consumer([&] {
        std::vector<float> piece(2 * 1500);
        std::size_t size = 1;
        while (!queue.drained()) {
            // Gives sizes from 97 to 1399 + 97 = 1496 frames, which fit the 1500-frame buffer and
            // keep shifting against the block borders.
            size = size % 1400 + 97;
            const std::size_t got = queue.read(std::span<float>(piece).first(2 * size));
            received.insert(received.end(), piece.begin(), piece.begin() + 2 * got);
            if (got == 0) std::this_thread::yield();
        }
    });
    std::size_t written = 0;
    while (!queue.closed()) {
        if (!queue.wantsBlock()) {
            std::this_thread::yield();
            continue;
        }
        const std::size_t n = std::min(FULL, TOTAL - written);
        writeNumbered(queue, written, n);
        written += n;
    }
    // Needed before received is looked at, as the consumer writes it without a lock. An early
    // return before this line would destroy a running std::thread and end the program.
    consumer.join();
    ASSERT_EQ(received.size(), 2 * TOTAL);
    for (std::size_t i = 0; i < TOTAL; ++i) ASSERT_EQ(received[2 * i], static_cast<float>(i)) << i;
}

}  // namespace
