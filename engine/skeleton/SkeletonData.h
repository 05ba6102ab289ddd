#pragma once
// Everything one pack describes: the regions of its atlas picture and its
// armatures, read from the JSON of FORMAT.md. Immutable once read; live
// armatures share it.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/ArmatureData.h"
#include "engine/skeleton/AtlasRegion.h"

namespace engine::skeleton {

struct SkeletonData {
    // Bounds on what building one armature makes, nested armatures included:
    // the levels of armatures in it and their count.
    static constexpr int MAX_NESTING = 8;
    static constexpr int MAX_BUILT = 1024;

    std::vector<AtlasRegion> regions;
    std::vector<ArmatureData> armatures;

    // Takes one warning line about the keys of an object that the format does not know.
    using Warn = std::function<void(const std::string& line)>;

    // Reads and checks the JSON; nullopt when it is not valid, with `error`
    // naming the source, the key path of the fault and what is wrong. Keys
    // outside the format are faults too, unless `warn` is given to take them.
    static std::optional<SkeletonData> parse(std::string_view json, std::string* error,
                                             std::string_view source = "pack", Warn warn = {});

    // nullptr when absent.
    const ArmatureData* armature(std::string_view name) const;
    // -1 when absent.
    int regionIndex(std::string_view name) const;

    bool operator==(const SkeletonData&) const = default;
};

}  // namespace engine::skeleton
