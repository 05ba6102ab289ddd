#include "game/view/BlackHole.h"

#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "game/tools/display/DisplayObjectUtil.h"

namespace game {

namespace {
constexpr float REACH = 2000;  // how far the black reaches from the centre
constexpr float OVERLAP = 15;  // how far the black overlaps the hole picture's edges
}  // namespace

BlackHole::BlackHole(const engine::assets::AssetManager& assets) {
    using engine::display::Image;
    auto* hole = add<Image>(assets.getTexture("black_hole"));
    DisplayObjectUtil::centre(*hole);
    // Inner edges of the black, inside the picture; the side pieces stand as high as the picture
    // plus the overlap on both ends.
    float halfW = hole->width() / 2 - OVERLAP, halfH = hole->height() / 2 - OVERLAP;
    float sideH = hole->height() / 2 + OVERLAP;
    auto black = assets.getTexture("black_100");
    auto band = [&](float left, float top, float right, float bottom) {
        auto* piece = add<Image>(black);
        piece->setPosition(left, top);
        piece->setWidth(right - left);
        piece->setHeight(bottom - top);
    };
    band(-REACH, -REACH, REACH, -halfH);  // top
    band(-REACH, halfH, REACH, REACH);    // bottom
    band(-REACH, -sideH, -halfW, sideH);  // left
    band(halfW, -sideH, REACH, sideH);    // right
    setTouchable(false);
}

}  // namespace game
