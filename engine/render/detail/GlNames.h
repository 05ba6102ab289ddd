#pragma once
// The renderer's bookkeeping of GL objects across contexts: the live textures
// and programs, so a new context can forget their names and upload the
// textures again, and the generation of the context the names belong to.
// Main thread only.

#include <vector>

namespace engine::render {
class GpuTexture;
class Program;
}  // namespace engine::render

namespace engine::render::detail {

struct GlNames {
    // Never destroyed: textures and programs held by other statics may go after them at exit.
    static std::vector<GpuTexture*>& textures();
    static std::vector<Program*>& programs();
    static unsigned& generation();
};

}  // namespace engine::render::detail
