#pragma once
// Everything one pack describes: the regions of its atlas picture and its
// armatures, read from the JSON of FORMAT.md. Immutable once read; live
// armatures share it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/ArmatureData.h"
#include "engine/skeleton/AtlasRegion.h"

namespace engine::skeleton {

struct SkeletonData {
    std::vector<AtlasRegion> regions;
    std::vector<ArmatureData> armatures;

    // Reads and checks the JSON; nullopt with `error` naming the fault (the
    // armature, bone, slot or animation it is in) when it is not valid.
    static std::optional<SkeletonData> parse(std::string_view json, std::string* error);

    // nullptr when absent.
    const ArmatureData* armature(std::string_view name) const;
    // -1 when absent.
    int regionIndex(std::string_view name) const;

    bool operator==(const SkeletonData&) const = default;
};

}  // namespace engine::skeleton
