#pragma once
// The GL context the renderer draws into, as code above the renderer sees it:
// a new context forgets the old one's names, and textures upload again.

namespace engine::render {

class GlContext {
public:
    // A new context is current: every GL name kept from an earlier one (textures,
    // framebuffers, programs) means nothing here and is forgotten without being deleted.
    static void reset();
    // Uploads every live texture again into the current context.
    static void restoreTextures();
    // Changes on each reset, so that pictures kept only on the GPU can tell that
    // they must be drawn again.
    static unsigned generation();
};

}  // namespace engine::render
