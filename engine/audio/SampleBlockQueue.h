#pragma once
// A lock-free single-producer, single-consumer queue of sample blocks. The
// main thread writes whole blocks of stereo float frames; the audio thread
// reads them as a continuous stream. A block shorter than BLOCK_FRAMES (an
// empty one too) is the last: once it is read, the queue is drained.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine::audio {

class SampleBlockQueue {
public:
    static constexpr std::size_t BLOCK_FRAMES = 2048;
    static constexpr std::size_t BLOCK_SAMPLES = BLOCK_FRAMES * 2;
    static constexpr std::size_t DEFAULT_BLOCKS = 4;

    explicit SampleBlockQueue(std::size_t capacityBlocks = DEFAULT_BLOCKS);

    // Producer side (main thread).
    // True while the last block has not been written and a block is free.
    bool wantsBlock() const;
    // The free block to fill; valid only while wantsBlock() is true.
    std::span<float> writeBlock();
    // Publishes the block with its number of frames (at most BLOCK_FRAMES).
    void commit(std::size_t frames);
    bool closed() const { return closed_; }

    // Consumer side (audio thread). Copies up to out.size() / 2 frames and
    // returns how many; fewer means starved (more may come) or drained.
    std::size_t read(std::span<float> out);

    // Either side: the last block has been read in full.
    bool drained() const { return drained_.load(std::memory_order_acquire); }

private:
    struct Block {
        std::vector<float> samples = std::vector<float>(BLOCK_SAMPLES);
        std::size_t frames = 0;
    };

    std::vector<Block> blocks_;
    std::atomic<std::uint32_t> head_{0};  // blocks published, written by the producer
    std::atomic<std::uint32_t> tail_{0};  // blocks consumed, written by the consumer
    std::atomic<bool> drained_{false};
    bool closed_ = false;        // producer only
    std::size_t readFrame_ = 0;  // consumer only: position inside the tail block
};

}  // namespace engine::audio
