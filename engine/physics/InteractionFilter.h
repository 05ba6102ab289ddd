#pragma once
// Category bits and masks that decide which shapes interact.

#include <cstdint>

namespace engine::physics {

/// Category bits of a shape and the categories it interacts with. Two shapes interact (collide,
/// sense or take buoyancy) only when each one's categories meet the other's mask. The default
/// filter is in every category and interacts with all of them.
struct InteractionFilter {
    std::uint32_t categories = ~std::uint32_t{0};
    std::uint32_t mask = ~std::uint32_t{0};
};

}  // namespace engine::physics
