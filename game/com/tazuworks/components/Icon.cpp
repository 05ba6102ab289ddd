/*
 * Builds the tile once from named parts and lets the setters fill them later, so pictures and
 * title may arrive in any order. The part names given in the constructor are the keys the setters
 * look up and must match them. Pressing only toggles the highlight.
 */
#include "game/com/tazuworks/components/Icon.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "game/com/tazuworks/components/ComponentArt.h"

namespace game {

using engine::display::HAlign;
using engine::display::Image;
using engine::display::Sprite;
using engine::display::TextField;
using engine::display::VAlign;

namespace {
constexpr float kCoverWidth = 284, kCoverHeight = 160, kIconSide = 80;
// (300 - 284) / 2 = 8, the same gap on the left, right and top of the cover.
constexpr float kMargin = (Icon::WIDTH - kCoverWidth) / 2;
}  // namespace

Icon::Icon() {
    addPart("card", std::make_unique<Image>(
                        ComponentArt::roundedRect(int(WIDTH), int(HEIGHT), 24, 0xffffff)));
    auto* cover = addPart("cover", std::make_unique<Sprite>());
    cover->setPosition(kMargin, kMargin);
    auto* holder = addPart("holder", std::make_unique<Sprite>());
    // The holder's origin is the icon's centre, (54, 214), so the 80-unit icon square spans x 14
    // to 94 and y 174 to 254. The title box starts at x = 108 on the same rows and ends at 292,
    // one margin from the edge.
    holder->setPosition(kMargin + kIconSide / 2 + 6, kMargin + kCoverHeight + kIconSide / 2 + 6);
    auto* title = addPart("title", std::make_unique<TextField>(WIDTH - kIconSide - 3 * kMargin - 12,
                                                               kIconSide, "", 22, 0x2a4a8a));
    title->setAlign(HAlign::Left, VAlign::Center);
    title->setPosition(2 * kMargin + kIconSide + 12, kMargin + kCoverHeight + 6);
    // Added last so that it covers every other part when shown.
    auto* over = addPart("over", std::make_unique<Image>(ComponentArt::roundedRect(
                                     int(WIDTH), int(HEIGHT), 24, 0xfff3a0)));
    over->setAlpha(0.45f);
    over->setVisible(false);
    over->setTouchable(false);
}

void Icon::setBitamp(const engine::assets::Bitmap& bitmap) {
    if (bitmap.empty()) return;
    auto* picture = part<Sprite>("holder")->add<Image>(bitmap.toTexture());
    // The smaller ratio fits the whole picture into the square: 160 by 80 gives min(0.5, 1) = 0.5,
    // hence 80 by 40. The position is worked out after scaling because it uses the scaled size.
    picture->setScale(std::min(kIconSide / picture->width(), kIconSide / picture->height()));
    picture->setPosition(-picture->width() / 2, -picture->height() / 2);
}

void Icon::setCover(const engine::assets::Bitmap& bitmap) {
    if (bitmap.empty()) return;
    auto* cover = part<Sprite>("cover");
    cover->add<Image>(bitmap.toTexture());
    // The scale goes back to 1 first so that width() measures the unscaled picture; a 568-wide
    // cover then gets 0.5. Height simply follows the proportions.
    cover->setScale(1);
    cover->setScale(kCoverWidth / cover->width());
}

void Icon::setTitle(const std::string& title) { part<TextField>("title")->setText(title); }

void Icon::setPressed(bool pressed) { part("over")->setVisible(pressed); }

}  // namespace game
