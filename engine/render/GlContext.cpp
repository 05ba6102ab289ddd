/*
 * Walks the registered textures and programs when the GL context is replaced: reset drops their
 * old names, and restoreTextures, called after it, creates new textures from the pixels kept in
 * memory.
 */
#include "engine/render/GlContext.h"

#include "engine/render/GpuTexture.h"
#include "engine/render/Program.h"
#include "engine/render/detail/GlNames.h"

namespace engine::render {

void GlContext::reset() {
    for (GpuTexture* texture : detail::GlNames::textures()) texture->forgetGlNames();
    for (Program* program : detail::GlNames::programs()) program->forgetGlName();
    ++detail::GlNames::generation();
}

void GlContext::restoreTextures() {
    for (GpuTexture* texture : detail::GlNames::textures()) texture->upload();
}

unsigned GlContext::generation() { return detail::GlNames::generation(); }

}  // namespace engine::render
