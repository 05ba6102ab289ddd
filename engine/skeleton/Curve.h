#pragma once
// How a keyframe's value moves towards the next keyframe's: straight, held
// until the next keyframe, or along a cubic Bezier easing from (0, 0) to (1, 1)
// through the control points (x1, y1) and (x2, y2), as CSS easings are drawn.

namespace engine::skeleton {

struct Curve {
    enum class Kind { Linear, Stepped, Bezier };
    Kind kind = Kind::Linear;
    float x1 = 0, y1 = 0, x2 = 1, y2 = 1;

    // The eased progress for a linear progress t in [0, 1].
    float apply(float t) const;
    bool operator==(const Curve&) const = default;
};

}  // namespace engine::skeleton
