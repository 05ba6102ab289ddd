#pragma once
// A point or a 2D vector in some coordinate space.

namespace engine::render {

struct Point {
    float x = 0;
    float y = 0;
    bool operator==(const Point&) const = default;
};

}  // namespace engine::render
