#pragma once
// A picture of a pack's atlas: its rectangle in the atlas image, the untrimmed
// frame it was cut from (as in atlas files) and an optional pivot.

#include <optional>
#include <string>

#include "engine/render/Point.h"
#include "engine/render/Rect.h"

namespace engine::skeleton {

struct AtlasRegion {
    std::string name;
    render::Rect region;
    std::optional<render::Rect> frame;
    std::optional<render::Point> pivot;  // in the untrimmed picture's points
    bool operator==(const AtlasRegion&) const = default;
};

}  // namespace engine::skeleton
