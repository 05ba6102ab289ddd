#include "game/tools/display/DisplayObjectUtil.h"

#include <cmath>
#include <stdexcept>

namespace game {

using engine::display::DisplayObject;

DisplayObject* DisplayObjectUtil::changeParent(DisplayObject& child,
                                               engine::display::Sprite& parent) {
    if (!child.parent()) throw std::invalid_argument("changeParent: the child has no parent");
    const engine::render::Matrix m = child.transformationMatrixTo(&parent);
    auto owned = child.detach();
    if (!owned) return nullptr;  // a listener of its removal took it away
    const float scaleX = std::hypot(m.a, m.b);
    const float rotation = std::atan2(m.b, m.a);
    const float scaleY = scaleX == 0 ? std::hypot(m.c, m.d) : (m.a * m.d - m.b * m.c) / scaleX;
    child.setScaleX(scaleX);
    child.setScaleY(scaleY);
    child.setRotation(rotation);
    // The pivot stays: place the origin so that the pivot lands where it was.
    child.setPosition(m.tx + m.a * child.pivotX() + m.c * child.pivotY(),
                      m.ty + m.b * child.pivotX() + m.d * child.pivotY());
    return parent.addChild(std::move(owned));
}

void DisplayObjectUtil::centre(engine::display::Image& image) {
    image.setPivot(image.texture().width() / 2, image.texture().height() / 2);
}

}  // namespace game
