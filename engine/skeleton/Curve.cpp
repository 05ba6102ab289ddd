#include "engine/skeleton/Curve.h"

#include <algorithm>
#include <cmath>

namespace engine::skeleton {

namespace {

// One coordinate of the Bezier from 0 to 1 with control values p1 and p2.
float bezier(float s, float p1, float p2) {
    float u = 1 - s;
    return 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s;
}

float bezierSlope(float s, float p1, float p2) {
    float u = 1 - s;
    return 3 * u * u * p1 + 6 * u * s * (p2 - p1) + 3 * s * s * (1 - p2);
}

}  // namespace

float Curve::apply(float t) const {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (kind) {
        case Kind::Linear:
            return t;
        case Kind::Stepped:
            return 0;
        case Kind::Bezier:
            break;
    }
    // Finds the curve parameter whose x is t: Newton steps, then bisection
    // when the slope is too flat to trust (x1, x2 lie in [0, 1], so x grows).
    float s = t;
    for (int i = 0; i < 6; ++i) {
        float err = bezier(s, x1, x2) - t;
        if (std::fabs(err) < 1e-6f) return bezier(s, y1, y2);
        float slope = bezierSlope(s, x1, x2);
        if (std::fabs(slope) < 1e-4f) break;
        s = std::clamp(s - err / slope, 0.0f, 1.0f);
    }
    float lo = 0, hi = 1;
    s = t;
    for (int i = 0; i < 30; ++i) {
        float x = bezier(s, x1, x2);
        if (std::fabs(x - t) < 1e-6f) break;
        (x < t ? lo : hi) = s;
        s = (lo + hi) / 2;
    }
    return bezier(s, y1, y2);
}

}  // namespace engine::skeleton
