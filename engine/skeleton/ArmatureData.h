#pragma once
// The immutable description of one armature: bones parent-first, slots in draw
// order (first drawn first) and named animations.

#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/AnimationData.h"
#include "engine/skeleton/BoneData.h"
#include "engine/skeleton/SlotData.h"

namespace engine::skeleton {

struct ArmatureData {
    std::string name;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<AnimationData> animations;
    int defaultAnimation = -1;  // what resuming an armature that never played plays; -1: none

    // nullptr when absent.
    const AnimationData* animation(std::string_view animationName) const {
        for (const AnimationData& a : animations)
            if (a.name == animationName) return &a;
        return nullptr;
    }
    bool operator==(const ArmatureData&) const = default;
};

}  // namespace engine::skeleton
