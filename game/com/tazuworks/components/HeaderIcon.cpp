/*
 * Stacks a translucent rounded frame, the app picture once it is given, and a white highlight that
 * is visible only while pressed. The picture is scaled to fit the square and slipped in under the
 * highlight.
 */
#include "game/com/tazuworks/components/HeaderIcon.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "game/com/tazuworks/components/ComponentArt.h"

namespace game {

using engine::display::Image;
using engine::display::Quad;

HeaderIcon::HeaderIcon() {
    auto* frame = addPart("frame", std::make_unique<Image>(ComponentArt::roundedRect(
                                       int(SIZE), int(SIZE), 40, 0xffffff)));
    frame->setAlpha(0.9f);
    auto* over = addPart("over", std::make_unique<Image>(ComponentArt::roundedRect(
                                     int(SIZE), int(SIZE), 40, 0xffffff)));
    over->setAlpha(0.5f);
    over->setVisible(false);
    over->setTouchable(false);
}

void HeaderIcon::setBitamp(const engine::assets::Bitmap& bitmap) {
    // Without a picture the frame stays as it is; this also keeps a zero size out of the divisions
    // below.
    if (bitmap.empty()) return;
    auto picture = std::make_unique<Image>(bitmap.toTexture());
    // The smaller ratio keeps the whole picture inside. A 512 by 256 bitmap is scaled by about
    // 0.564 to 289 by 144.5 and sits 72.25 down.
    float fit = std::min(SIZE / picture->width(), SIZE / picture->height());
    picture->setScale(fit);
    picture->setPosition((SIZE - picture->width()) / 2, (SIZE - picture->height()) / 2);
    // Taking the highlight's own index pushes it one place up, so it stays on top.
    addChildAt(std::move(picture), getChildIndex(part("over")))->setName("picture");
}

void HeaderIcon::setPressed(bool pressed) { part("over")->setVisible(pressed); }

}  // namespace game
