/*
 * Gives a rocket's flame its image and, whenever enough clock time has gathered, a new random
 * width.
 */
#include "game/garage/items/Flame.h"

#include <utility>

#include "game/tools/utils/DataUtil.h"

namespace game {

namespace {
constexpr double NARROWEST = 0.7, FLICKER_RANGE = 0.3;
}

Flame::Flame(engine::render::Texture texture, float scaleSize)
    : scaleSize(scaleSize), image_(add<engine::display::Image>(std::move(texture))) {
    image_->setPivot(PIVOT_X, PIVOT_Y);
    image_->setScale(scaleSize);
}

void Flame::advanceTime(double seconds) {
    gathered_ += seconds;
    if (gathered_ <= FLICKER_SECONDS) return;
    image_->setScaleX(float(scaleSize * (NARROWEST + DataUtil::random() * FLICKER_RANGE)));
    // The surplus is dropped: steps of 0.02 s change the width at 0.06 s, not at 0.05 s.
    gathered_ = 0;
}

}  // namespace game
