#pragma once
// The tweenable properties that code names by type: the placement of display
// objects and bones, and a few values of game objects. A target resolves them
// without a string lookup; a property named by data goes the by-name path, and
// both paths agree on each property's name.

#include <optional>
#include <string_view>

namespace engine::anim {

enum class Prop {
    x,
    y,
    pivotX,
    pivotY,
    scaleX,
    scaleY,
    scale,  // both scales: reads scaleX
    rotation,
    alpha,
    width,
    height,
    speed,
    zoomLevel,
    yofs,
    ofsX_add,
};

// The name of the property on the by-name path ("x", "scaleX", "speed"...).
std::string_view propName(Prop prop);
// The property of a name, if code knows it.
std::optional<Prop> propNamed(std::string_view name);

}  // namespace engine::anim
