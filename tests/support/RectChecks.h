#pragma once
// Checks of laid-out pictures: whether two rectangles share some area, and whether one lies
// wholly inside another.

#include <algorithm>

#include "engine/render/Rect.h"

namespace testsupport {

inline bool overlap(const engine::render::Rect& a, const engine::render::Rect& b) {
    return std::min(a.right(), b.right()) > std::max(a.x, b.x) &&
           std::min(a.bottom(), b.bottom()) > std::max(a.y, b.y);
}

inline bool inside(const engine::render::Rect& inner, const engine::render::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

}  // namespace testsupport
