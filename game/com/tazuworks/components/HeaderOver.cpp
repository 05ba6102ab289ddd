/*
 * Keeps a translucent white quad inside a sprite and switches the sprite's alpha between 0 and 1
 * on a press, leaving the quad's own 0.35 untouched.
 */
#include "game/com/tazuworks/components/HeaderOver.h"

#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"

namespace game {

using engine::display::Quad;
using engine::display::Sprite;

HeaderOver::HeaderOver() {
    auto* over = addPart("over", std::make_unique<Sprite>());
    // Starts at 1 by 1; setArea stretches it and relies on it being the first child.
    over->add<Quad>(1, 1, 0xffffff)->setAlpha(0.35f);
    over->setAlpha(0);
}

void HeaderOver::setArea(float width, float height) {
    auto* light = static_cast<Quad*>(part<Sprite>("over")->getChildAt(0));
    light->setWidth(width);
    light->setHeight(height);
}

void HeaderOver::setPressed(bool pressed) { part("over")->setAlpha(pressed ? 1 : 0); }

}  // namespace game
