#pragma once
// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.

#include <cmath>

#include "engine/render/Point.h"

namespace engine::render {

struct Matrix {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    bool operator==(const Matrix&) const = default;

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // This transform followed by `after`.
    Matrix then(const Matrix& after) const {
        return {after.a * a + after.c * b,
                after.b * a + after.d * b,
                after.a * c + after.c * d,
                after.b * c + after.d * d,
                after.a * tx + after.c * ty + after.tx,
                after.b * tx + after.d * ty + after.ty};
    }

    Matrix inverted() const {
        float det = a * d - b * c;
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }

    // The local transform of a display object: pivot, scale, rotation (clockwise
    // on a y-down screen), then translation.
    static Matrix compose(float x, float y, float pivotX, float pivotY, float scaleX, float scaleY,
                          float rotation) {
        float cs = std::cos(rotation), sn = std::sin(rotation);
        Matrix m{scaleX * cs, scaleX * sn, -scaleY * sn, scaleY * cs, 0, 0};
        m.tx = x - (m.a * pivotX + m.c * pivotY);
        m.ty = y - (m.b * pivotX + m.d * pivotY);
        return m;
    }
};

}  // namespace engine::render
