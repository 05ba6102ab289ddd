#pragma once
// Easing curves: map a tween's linear progress in [0, 1] to the eased one.
// Back overshoots by 1.70158 (1.525 times that in-out); elastic has amplitude 1
// and period 0.3 (0.45 in-out). Every curve gives exactly 0 at 0 and 1 at 1.

namespace engine::anim {

enum class Ease {
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    BackIn,
    BackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
    CircIn,
    CircOut,
    CircInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
};

// Progress outside [0, 1] is clamped.
double ease(Ease curve, double progress);

}  // namespace engine::anim
