#pragma once
// A named animation of an armature's data: keyframe timelines for bones
// (translation, rotation, scale, applied on top of the setup pose) and slots
// (display index, colour), named events, a duration and how many times it
// plays (0: for ever).

#include <string>
#include <vector>

#include "engine/skeleton/Keyframe.h"

namespace engine::skeleton {

struct BoneTimeline {
    int bone = 0;                                    // index into the armature's bones
    std::vector<Keyframe<render::Point>> translate;  // added to the setup position
    std::vector<Keyframe<float>> rotate;             // radians, added to the setup rotation
    std::vector<Keyframe<render::Point>> scale;      // multiplies the setup scale
    bool operator==(const BoneTimeline&) const = default;
};

struct SlotTimeline {
    int slot = 0;  // index into the armature's slots
    std::vector<Keyframe<int>> display;
    std::vector<Keyframe<Color>> color;
    bool operator==(const SlotTimeline&) const = default;
};

struct EventData {
    float time = 0;
    std::string name;
    bool operator==(const EventData&) const = default;
};

struct AnimationData {
    std::string name;
    float duration = 0;  // seconds
    int loop = 1;        // passes before it completes; 0 repeats for ever
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
    std::vector<EventData> events;  // in time order
    bool operator==(const AnimationData&) const = default;
};

}  // namespace engine::skeleton
