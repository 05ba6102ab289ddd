#pragma once
// An axis-aligned box in world pixels, for area queries.

#include <algorithm>

#include "engine/physics/Vec2.h"

namespace engine::physics {

/// An axis-aligned box in world pixels: top-left corner (x, y) and its size.
struct Aabb {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }

    /// The smallest box holding both boxes.
    Aabb merged(const Aabb& o) const {
        const double l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }

    static Aabb fromCorners(Vec2 min, Vec2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }
};

}  // namespace engine::physics
