// Outside bytes as the JSON of a skeleton pack: read and checked as the skeleton factory does,
// then every armature built and every animation played, so that data the checks let through
// but the armatures cannot take shows.

#include "engine/skeleton/SkeletonData.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/skeleton/Armature.h"
#include "engine/skeleton/SkeletonLibrary.h"

using namespace engine::skeleton;

namespace {

void playAll(const std::shared_ptr<const SkeletonLibrary>& library, const ArmatureData& data) {
    Armature armature(library, data);
    armature.advanceTime(0.1);
    for (const AnimationData& animation : data.animations) {
        armature.play(animation.name);
        for (double step : {0.0, 0.016, 0.5, 10.0}) armature.advanceTime(step);
    }
    armature.dispose();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto skeleton = SkeletonData::parse(std::string_view(reinterpret_cast<const char*>(data), size),
                                        &error, "pack", [](const std::string&) {});
    if (!skeleton) return 0;
    // Without a GL context no pixel of the atlas is read: a one-pixel picture serves every region.
    auto library = std::make_shared<const SkeletonLibrary>(*skeleton, engine::render::Pixels(1, 1));
    for (const ArmatureData& armature : library->data().armatures) playAll(library, armature);
    return 0;
}
