/*
 * Draws a pill centred on the origin with two copies of one caption, and shows a press by changing
 * the scale of the whole button. The captions are found again by part name, so the names here and
 * in setCaption must agree.
 */
#include "game/com/tazuworks/components/Button.h"

#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "game/com/tazuworks/components/ComponentArt.h"

namespace game {

using engine::display::Image;
using engine::display::TextField;

namespace {
constexpr float kWidth = 180, kHeight = 48;
constexpr float kPressedScale = 1.4f, kReleasedScale = 1.5f;
}  // namespace

Button::Button() {
    setMouseChildren(false);
    auto* back = addPart("back", std::make_unique<Image>(ComponentArt::roundedRect(
                                     int(kWidth), int(kHeight), kHeight / 2, 0xff8a1f)));
    back->setPosition(-kWidth / 2, -kHeight / 2);
    // The dark copy is added first, so the white one is drawn over it. Its left edge is at -90 + 8
    // + 2 = -80 against -82 for the white, which leaves a shadow 2 units right and down.
    for (auto [name, color, offset] :
         {std::tuple{"title_dark", 0x7a3300u, 2.0f}, std::tuple{"title_white", 0xffffffu, 0.0f}}) {
        auto* title =
            addPart(name, std::make_unique<TextField>(kWidth - 16, kHeight, "", 20, color));
        title->setPosition(-kWidth / 2 + 8 + offset, -kHeight / 2 + offset);
    }
}

void Button::setCaption(const std::string& caption) {
    part<TextField>("title_dark")->setText(caption);
    part<TextField>("title_white")->setText(caption);
}

void Button::setPressed(bool pressed) { setScale(pressed ? kPressedScale : kReleasedScale); }

}  // namespace game
