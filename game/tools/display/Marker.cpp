/*
 * Puts the 0.7 scale on the child image and the position on the marker, whose own scale stays
 * untouched.
 */
#include "game/tools/display/Marker.h"

#include "engine/display/Image.h"
#include "game/tools/display/DisplayObjectUtil.h"

namespace game {

engine::render::Texture Marker::texture;

Marker::Marker(float x, float y) {
    auto* image = add<engine::display::Image>(texture);
    DisplayObjectUtil::centre(*image);
    image->setScale(0.7f);
    setPosition(x, y);
}

}  // namespace game
