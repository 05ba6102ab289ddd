/*
 * Passes audio blocks between two threads without locks, using two running counters taken modulo
 * the block count to find a slot. The producer calls wantsBlock, writeBlock and commit in that
 * order. The release store of head in commit makes the samples visible to read, and that of tail
 * in read hands the slot back.
 */
#include "engine/audio/SampleBlockQueue.h"

#include <algorithm>

namespace engine::audio {

SampleBlockQueue::SampleBlockQueue(std::size_t capacityBlocks)
    : blocks_(std::max<std::size_t>(capacityBlocks, 1)) {}

bool SampleBlockQueue::wantsBlock() const {
    // Unsigned subtraction keeps the count right across a wrap: head 1 and tail 4294967295 give 2.
    const std::uint32_t used =
        head_.load(std::memory_order_relaxed) - tail_.load(std::memory_order_acquire);
    return !closed_ && used < blocks_.size();
}

std::span<float> SampleBlockQueue::writeBlock() {
    return blocks_[head_.load(std::memory_order_relaxed) % blocks_.size()].samples;
}

void SampleBlockQueue::commit(std::size_t frames) {
    const std::uint32_t head = head_.load(std::memory_order_relaxed);
    Block& block = blocks_[head % blocks_.size()];
    block.frames = std::min(frames, BLOCK_FRAMES);
    closed_ = block.frames < BLOCK_FRAMES;
    head_.store(head + 1, std::memory_order_release);
}

std::size_t SampleBlockQueue::read(std::span<float> out) {
    const std::size_t wanted = out.size() / 2;
    std::size_t done = 0;
    while (!drained_.load(std::memory_order_relaxed)) {
        const std::uint32_t tail = tail_.load(std::memory_order_relaxed);
        if (tail == head_.load(std::memory_order_acquire)) break;
        const Block& block = blocks_[tail % blocks_.size()];
        // With 2000 of 2048 frames already read and 1024 wanted, this takes 48, and the next full
        // block supplies 976.
        const std::size_t n = std::min(block.frames - readFrame_, wanted - done);
        std::copy_n(block.samples.begin() + readFrame_ * 2, n * 2, out.begin() + done * 2);
        done += n;
        readFrame_ += n;
        if (readFrame_ < block.frames) break;  // out is full
        // Block used up: release it, and go on even when out is full, so that
        // an empty last block drains the queue as soon as it is reached.
        const bool last = block.frames < BLOCK_FRAMES;
        readFrame_ = 0;
        tail_.store(tail + 1, std::memory_order_release);
        if (last) drained_.store(true, std::memory_order_release);
    }
    return done;
}

}  // namespace engine::audio
