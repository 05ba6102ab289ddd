#pragma once
// Moving a display object to another parent without moving it on screen, and
// centring an image on its own origin.

#include "engine/display/DisplayObject.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace game {

class DisplayObjectUtil {
public:
    // Gives the child its transformation relative to `parent` (its pivot kept)
    // and makes it that parent's topmost child, so that it keeps its place,
    // size and angle on screen. The child must have a parent (its owner);
    // returns it.
    static engine::display::DisplayObject* changeParent(engine::display::DisplayObject& child,
                                                        engine::display::Sprite& parent);

    // Puts the image's pivot at the middle of its texture.
    static void centre(engine::display::Image& image);
};

}  // namespace game
