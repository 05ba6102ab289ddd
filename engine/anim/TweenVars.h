#pragma once
// What a tween does besides its target and duration: end values of
// properties, a delay, an easing and callbacks. Callbacks take their
// arguments by capture. Every member has a default so that designated
// initializers may name only what they need.

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/anim/Prop.h"

namespace engine::anim {

// The end value of one property: {Prop::alpha, 1} where code names it,
// {"alpha", 1} where the name comes from data.
struct PropertyEnd {
    std::variant<Prop, std::string> property;
    double value;
};

struct TweenVars {
    std::vector<PropertyEnd> to = {};
    double delay = 0;
    Ease ease = Ease::QuadOut;
    std::function<void()> onStart = {};     // once, when the delay has run out
    std::function<void()> onUpdate = {};    // after every step that moved the target
    std::function<void()> onComplete = {};  // once, after the end values are set
};

}  // namespace engine::anim
