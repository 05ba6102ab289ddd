#pragma once
// A bone of an armature's data: its name, its parent (an earlier bone, or none
// for a root) and its setup pose relative to the parent.

#include <string>

#include "engine/skeleton/Transform.h"

namespace engine::skeleton {

struct BoneData {
    std::string name;
    int parent = -1;  // index into the armature's bones; -1 for a root
    Transform setup;
    bool operator==(const BoneData&) const = default;
};

}  // namespace engine::skeleton
