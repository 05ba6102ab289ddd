#include "engine/anim/Prop.h"

#include <array>
#include <cstddef>

namespace engine::anim {
namespace {

constexpr std::array<std::string_view, 15> NAMES = {
    "x",     "y",     "pivotX", "pivotY", "scaleX",    "scaleY", "scale",    "rotation",
    "alpha", "width", "height", "speed",  "zoomLevel", "yofs",   "ofsX_add",
};
static_assert(NAMES.size() == std::size_t(Prop::ofsX_add) + 1, "one name per property");

}  // namespace

std::string_view propName(Prop prop) { return NAMES[std::size_t(prop)]; }

std::optional<Prop> propNamed(std::string_view name) {
    for (std::size_t i = 0; i < NAMES.size(); ++i)
        if (NAMES[i] == name) return Prop(i);
    return std::nullopt;
}

}  // namespace engine::anim
