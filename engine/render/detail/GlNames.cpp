/*
 * Holds the shared lists and the generation counter as function statics, created on first call, so
 * other statics can register during start-up.
 */
#include "engine/render/detail/GlNames.h"

namespace engine::render::detail {

std::vector<GpuTexture*>& GlNames::textures() {
    static auto* all = new std::vector<GpuTexture*>();
    return *all;
}

std::vector<Program*>& GlNames::programs() {
    static auto* all = new std::vector<Program*>();
    return *all;
}

unsigned& GlNames::generation() {
    static unsigned generation = 0;
    return generation;
}

}  // namespace engine::render::detail
