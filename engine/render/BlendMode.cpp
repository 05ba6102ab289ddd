/*
 * Looks up the source and destination factors of a blend mode and sets them in the current GL
 * context, leaving blending enabled.
 */
#include "engine/render/BlendMode.h"

#include "engine/render/Gl.h"

namespace engine::render {

void applyBlendMode(BlendMode mode) {
    struct Factors {
        GLenum src, dst;
    };
    // Rows must keep the order of the enumerators, because the mode's integer value is the index.
    static constexpr Factors table[] = {
        {GL_ONE, GL_ONE_MINUS_SRC_ALPHA},        // Normal
        {GL_ONE, GL_ONE},                        // Add
        {GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA},  // Multiply
        {GL_ONE, GL_ONE_MINUS_SRC_COLOR},        // Screen
        {GL_ZERO, GL_ONE_MINUS_SRC_ALPHA},       // Erase
        {GL_ONE, GL_ZERO},                       // None
        {GL_ZERO, GL_SRC_ALPHA},                 // Mask
    };
    const Factors& f = table[int(mode)];
    glEnable(GL_BLEND);
    glBlendFunc(f.src, f.dst);
}

}  // namespace engine::render
