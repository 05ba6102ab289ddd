#pragma once
// One decoded pack as armatures use it: the skeleton data, its atlas on the
// GPU and a texture per atlas region. Made on the main thread; every armature
// built from it shares it, so it outlives the factory while they live.

#include <memory>
#include <vector>

#include "engine/render/Pixels.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine::skeleton {

class SkeletonLibrary {
public:
    // The regions must lie inside the atlas (the factory checks them).
    SkeletonLibrary(SkeletonData data, render::Pixels atlas);

    const SkeletonData& data() const { return data_; }
    // The texture of region `index` of the data.
    const render::Texture& texture(int index) const { return textures_[index]; }

private:
    SkeletonData data_;
    std::vector<render::Texture> textures_;
};

}  // namespace engine::skeleton
