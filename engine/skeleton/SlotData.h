#pragma once
// A slot of an armature's data: a place in the draw order, attached to a bone,
// showing one of its displays (or none) in a colour.

#include <string>
#include <vector>

#include "engine/skeleton/Color.h"
#include "engine/skeleton/DisplayData.h"

namespace engine::skeleton {

struct SlotData {
    std::string name;
    int bone = 0;          // index into the armature's bones
    int displayIndex = 0;  // -1 shows nothing
    Color color;
    std::vector<DisplayData> displays;
    bool operator==(const SlotData&) const = default;
};

}  // namespace engine::skeleton
