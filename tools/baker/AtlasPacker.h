#pragma once
// Packs rectangles into the smallest power-of-two page that holds them all (MaxRects, best short
// side fit). The order of placement depends only on the sizes, so equal input packs equally.
#include <optional>
#include <vector>

#include "tools/baker/PixelRect.h"

namespace baker {

struct PackSize {
    int width = 0;
    int height = 0;
};

struct PackedPage {
    int width = 0;
    int height = 0;
    std::vector<PixelRect> places;  // one per input size, same order
};

class AtlasPacker {
public:
    // Empty when the sizes do not fit into maxSide x maxSide.
    static std::optional<PackedPage> pack(const std::vector<PackSize>& sizes, int maxSide);

private:
    static std::optional<std::vector<PixelRect>> packInto(const std::vector<PackSize>& sizes,
                                                          const std::vector<std::size_t>& order,
                                                          int width, int height);
};

}  // namespace baker
