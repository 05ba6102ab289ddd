#pragma once
// A pair of floats: a translation, a scale pair or a pivot point.

namespace engine::skeleton {

struct Vec2 {
    float x = 0;
    float y = 0;
    bool operator==(const Vec2&) const = default;
};

}  // namespace engine::skeleton
