#include "engine/render/GlContext.h"

#include "engine/render/GpuTexture.h"
#include "engine/render/Program.h"

namespace engine::render {

void GlContext::reset() {
    GpuTexture::forgetAllGlNames();
    Program::forgetAllGlNames();
}

}  // namespace engine::render
