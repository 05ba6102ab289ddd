#pragma once
// The structure of PNG bytes, checked before a picture library sees them: the
// signature, a sane IHDR first, a size and format a decoder can take, and
// chunks whose lengths and CRCs hold up to IEND. Truncated or oversized files
// are refused here, in one pass over the bytes.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::assets {

class PngStructure {
public:
    // The largest side taken: twice the side of the largest atlas the baker packs.
    static constexpr int MAX_SIDE = 4096;
    static constexpr std::array<uint8_t, 8> SIGNATURE = {0x89, 'P',  'N',  'G',
                                                         '\r', '\n', 0x1a, '\n'};

    struct Chunk {
        std::string_view type;
        std::span<const uint8_t> data;
        std::span<const uint8_t> whole;  // length, type, data and CRC
    };

    // The chunks from IHDR to IEND, every length and CRC checked; nullopt
    // with `error` set when the bytes are no such PNG.
    static std::optional<std::vector<Chunk>> chunks(std::span<const uint8_t> bytes,
                                                    std::string* error);
    // Whether a decoder may be handed the bytes: sound chunks and a header
    // with a size from 1 to MAX_SIDE and a bit depth its colour type allows.
    static bool check(std::span<const uint8_t> bytes, std::string* error);

    // The CRC a chunk carries over its type and data.
    static uint32_t crc(std::span<const uint8_t> typeAndData);
    static uint32_t readBe32(const uint8_t* p);
};

}  // namespace engine::assets
