/*
 * Gives a rectangle its edges, a hit test and a union, all derived from the stored corner and
 * size.
 */
#pragma once
// An axis-aligned rectangle: top-left corner and size.

#include <algorithm>

#include "engine/render/Point.h"

namespace engine::render {

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float left() const { return x; }
    float top() const { return y; }
    float right() const { return x + width; }
    float bottom() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    // The right and bottom edges are outside, so a point shared by two adjoining rectangles
    // belongs to one of them.
    bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < right() && p.y < bottom(); }

    // The smallest rectangle holding both.
    Rect united(const Rect& o) const {
        // An empty rectangle still counts with its corner.
        float l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine::render
