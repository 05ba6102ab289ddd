#pragma once
// The GL context the renderer draws into, as code above the renderer sees it.

namespace engine::render {

class GlContext {
public:
    // A new context is current: every GL name kept from an earlier one (textures,
    // programs) means nothing here and is forgotten without being deleted.
    static void reset();
};

}  // namespace engine::render
