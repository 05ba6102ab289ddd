/*
 * Builds a heading that takes no mouse input: a pill with a title box over it, both centred
 * horizontally on the origin and starting at its height.
 */
#include "game/com/tazuworks/components/Headline.h"

#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "game/com/tazuworks/components/ComponentArt.h"

namespace game {

using engine::display::Image;
using engine::display::TextField;

Headline::Headline(const std::string& title) {
    setName("comps_Headline");
    setMouseEnabled(false);
    setMouseChildren(false);
    auto* back = addPart("back", std::make_unique<Image>(ComponentArt::roundedRect(
                                     int(WIDTH), int(HEIGHT), HEIGHT / 2, 0xffd23f)));
    back->setX(-WIDTH / 2);
    auto* text =
        addPart("textas", std::make_unique<TextField>(WIDTH - 40, HEIGHT, title, 28, 0x8a3b00));
    // The box is 40 narrower than the pill, so this leaves 20 on each side.
    text->setX(-WIDTH / 2 + 20);
}

}  // namespace game
