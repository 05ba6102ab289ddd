#pragma once
// A timeline's keyframe (a time in seconds from the start of the animation, a
// value and the curve towards the next keyframe) and the sampling of a
// timeline at any time: the first value before the first keyframe, the last
// after the last, and eased blends between.

#include <algorithm>
#include <vector>

#include "engine/render/Point.h"
#include "engine/skeleton/Color.h"
#include "engine/skeleton/Curve.h"

namespace engine::skeleton {

template <class Value>
struct Keyframe {
    float time = 0;
    Value value{};
    Curve curve{};
    bool operator==(const Keyframe&) const = default;
};

inline float blend(float a, float b, float t) { return a + (b - a) * t; }
inline render::Point blend(render::Point a, render::Point b, float t) {
    return {blend(a.x, b.x, t), blend(a.y, b.y, t)};
}
inline Color blend(const Color& a, const Color& b, float t) {
    return {blend(a.r, b.r, t), blend(a.g, b.g, t), blend(a.b, b.b, t), blend(a.a, b.a, t)};
}
// Display indices do not blend: each holds until the next keyframe.
inline int blend(int a, int, float) { return a; }

// The timeline's value at `time`; keys are in time order and not empty.
template <class Value>
Value sample(const std::vector<Keyframe<Value>>& keys, float time) {
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe<Value>& k) { return t < k.time; });
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Keyframe<Value>& key = *(next - 1);
    float span = next->time - key.time;
    float progress = span > 0 ? (time - key.time) / span : 1;
    return blend(key.value, next->value, key.curve.apply(progress));
}

}  // namespace engine::skeleton
