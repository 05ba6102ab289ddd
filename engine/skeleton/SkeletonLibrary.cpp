/*
 * Wraps the atlas in one shared GPU texture and makes a texture per region in region order, so
 * indices match.
 */
#include "engine/skeleton/SkeletonLibrary.h"

namespace engine::skeleton {

SkeletonLibrary::SkeletonLibrary(SkeletonData data, render::Pixels atlas) : data_(std::move(data)) {
    auto picture = std::make_shared<render::GpuTexture>(std::move(atlas));
    textures_.reserve(data_.regions.size());
    for (const AtlasRegion& r : data_.regions) textures_.emplace_back(picture, r.region, r.frame);
}

}  // namespace engine::skeleton
