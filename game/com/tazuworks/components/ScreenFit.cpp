/*
 * addBackdrop creates the part "bad", which fit looks up again and resizes, so a clip needs the
 * first call before the second. fit can be repeated whenever the stage changes, as it works
 * everything out anew from the stage's size.
 */
#include "game/com/tazuworks/components/ScreenFit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/overlay/Clip.h"

namespace game {

namespace {

constexpr uint32_t DIM = 0x000000;
constexpr float DIM_ALPHA = 0.6f;

// Larger on small screens, where a finger covers more of the picture.
float sizeFactor(float diagonalInches) {
    if (diagonalInches < 5) return 1.5f;
    if (diagonalInches < 9) return 1.3f;
    return 1;
}

}  // namespace

engine::display::DisplayObject* ScreenFit::addBackdrop(engine::overlay::Clip& clip) {
    constexpr float side = DESIGN_SIDE;
    auto* backdrop =
        clip.addPart("bad", std::make_unique<engine::display::Quad>(side, side * 2 / 3, DIM));
    backdrop->setAlpha(DIM_ALPHA);
    backdrop->setPosition(-side / 2, -side / 3);
    return backdrop;
}

float ScreenFit::fit(engine::overlay::Clip& clip, float dpi) {
    const engine::display::Stage* on = clip.stage();
    if (!on) return 0;
    const float w = on->stageWidth(), h = on->stageHeight();
    clip.setPosition(w / 2, h / 2);
    // A stage of 960 by 720 has a diagonal of 1200 pixels, 7.5 inches at 160 dpi, so the scale is
    // 1 * 1.3.
    const float scale = std::max(w, h) / DESIGN_SIDE * sizeFactor(std::sqrt(w * w + h * h) / dpi);
    clip.setScale(scale);
    auto* backdrop = clip.part("bad");
    // The backdrop is scaled along with its clip, so the stage's size is divided by the scale
    // first.
    backdrop->setWidth(w / scale);
    backdrop->setHeight(h / scale);
    backdrop->setPosition(-w / scale / 2, -h / scale / 2);
    return scale;
}

}  // namespace game
