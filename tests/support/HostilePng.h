#pragma once
// Hostile PNG bytes for the tests of the readers: a sound PNG put back
// together with its header rewritten, or cut off before its end.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/assets/PngStructure.h"

namespace testsupport {

// One chunk: length, type, data and a matching CRC.
inline std::vector<uint8_t> pngChunk(std::string_view type, const std::vector<uint8_t>& data) {
    std::vector<uint8_t> out;
    auto be32 = [&out](uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
    };
    be32(uint32_t(data.size()));
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    be32(engine::assets::PngStructure::crc(std::vector<uint8_t>(out.begin() + 4, out.end())));
    return out;
}

// The data of an IHDR chunk.
inline std::vector<uint8_t> pngHeader(uint32_t width, uint32_t height, uint8_t depth = 8,
                                      uint8_t colourType = 6, uint8_t interlace = 0) {
    std::vector<uint8_t> out;
    for (uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
    out.insert(out.end(), {depth, colourType, 0, 0, interlace});
    return out;
}

// `png` (whose IHDR comes first, 13 bytes long) with `ihdr` as its header's data.
inline std::vector<uint8_t> withPngHeader(const std::vector<uint8_t>& png,
                                          const std::vector<uint8_t>& ihdr) {
    const auto& signature = engine::assets::PngStructure::SIGNATURE;
    std::vector<uint8_t> out(signature.begin(), signature.end());
    auto header = pngChunk("IHDR", ihdr);
    out.insert(out.end(), header.begin(), header.end());
    out.insert(out.end(), png.begin() + 33, png.end());
    return out;
}

// A 30000 x 30000 header over `png`'s pixels: a decoder trusting it allocates gigabytes.
inline std::vector<uint8_t> hugePng(const std::vector<uint8_t>& png) {
    return withPngHeader(png, pngHeader(30000, 30000));
}

// `png` without its last `bytes` bytes; by default without its IEND chunk.
inline std::vector<uint8_t> truncatedPng(std::vector<uint8_t> png, size_t bytes = 12) {
    png.resize(png.size() - bytes);
    return png;
}

}  // namespace testsupport
