#pragma once
// The structure of JPEG bytes, checked before a picture library sees them: the start marker,
// segments whose lengths hold, one frame header of a coding the decoder takes with a size
// within the same cap as PNG, a bounded number of scans, each after the frame header, and the
// end marker. Truncated or oversized files are refused here, in one pass over the bytes.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/assets/PngStructure.h"

namespace engine::assets {

class JpegStructure {
public:
    static constexpr int MAX_SIDE = PngStructure::MAX_SIDE;
    // Far more than a progressive picture needs; each scan is another pass over the picture.
    static constexpr int MAX_SCANS = 64;

    struct Frame {
        int width = 0;
        int height = 0;
        int components = 0;
    };

    // The frame header of a JPEG a decoder may be handed; nullopt with `error` set when the
    // bytes are no such JPEG.
    static std::optional<Frame> check(std::span<const uint8_t> bytes, std::string* error);
};

}  // namespace engine::assets
