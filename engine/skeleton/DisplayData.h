#pragma once
// One thing a slot can show: a picture of the pack's atlas or a nested
// armature of the same pack, placed relative to the slot's bone.

#include <optional>
#include <string>

#include "engine/render/Point.h"
#include "engine/skeleton/Transform.h"

namespace engine::skeleton {

struct DisplayData {
    enum class Kind { Image, Armature };
    Kind kind = Kind::Image;
    std::string name;  // an atlas region or an armature of the pack
    Transform transform;
    // The point of the picture that sits on the transform's origin; absent:
    // the region's own pivot, else the picture's centre. Images only.
    std::optional<render::Point> pivot;
    bool operator==(const DisplayData&) const = default;
};

}  // namespace engine::skeleton
