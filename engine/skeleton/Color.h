#pragma once
// A slot's colour: red, green, blue and alpha multipliers in 0..1.

#include <cstdint>

namespace engine::skeleton {

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // The tint of an image: 0xRRGGBB.
    uint32_t rgb() const {
        auto byte = [](float v) { return uint32_t((v < 0 ? 0 : v > 1 ? 1 : v) * 255 + 0.5f); };
        return byte(r) << 16 | byte(g) << 8 | byte(b);
    }
    bool operator==(const Color&) const = default;
};

}  // namespace engine::skeleton
