#pragma once
// Checks of laid-out pictures: whether two rectangles share some area, whether one lies wholly
// inside another, and the visible screen areas of the three screen shapes a layout must fit.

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

// The visible design-stage area of a 4:3, a 3:2 and a 16:9 screen (320 points high or 480 wide).
struct ScreenShape {
    const char* name;
    float w, h;
};
inline constexpr ScreenShape SCREEN_SHAPES[] = {
    {"4:3", 480, 360}, {"3:2", 480, 320}, {"16:9", 4 * 320 / 2.25f, 320}};

}  // namespace testsupport
