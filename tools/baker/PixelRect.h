/*
 * Describes a half-open pixel rectangle and its overlap tests: x 2 with width 3 covers columns 2
 * to 4, and right() is 5.
 */
#pragma once
// An integer rectangle in pixels.

namespace baker {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    // Rectangles that only touch at an edge do not intersect.
    bool intersects(const PixelRect& o) const {
        return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
    }
    bool contains(const PixelRect& o) const {
        return o.x >= x && o.y >= y && o.right() <= right() && o.bottom() <= bottom();
    }
};

}  // namespace baker
