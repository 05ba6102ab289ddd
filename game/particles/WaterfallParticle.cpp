/*
 * Spreads drops around the emitter and lets each drift at a constant speed while its size rises
 * and falls. The size normally ends the life before the timer does.
 */
#include "game/particles/WaterfallParticle.h"

#include "game/tools/utils/DataUtil.h"

namespace game {

namespace {
constexpr double START_SCALE = 0.02, END_SCALE = 0.01, GROWTH = 2;
constexpr double SPREAD_X = 35, DRIFT_X = 40, DRIFT_Y = 20, DRIFT_RANGE = 80;
}  // namespace

WaterfallParticle::WaterfallParticle() : PictureParticle("water_splash_white") {}

void WaterfallParticle::renew(const Params&) {
    if (!begin(START_SCALE)) return;
    setX(float(x() + DataUtil::random(-SPREAD_X, SPREAD_X)));
    // Across, the drift lies in (-40, 40]; down, in (-60, 20], so drops mostly move upwards.
    speedX_ = DRIFT_X - DRIFT_RANGE * DataUtil::random();
    speedY_ = DRIFT_Y - DRIFT_RANGE * DataUtil::random();
    lifeTime = LIFE;
}

void WaterfallParticle::update(double dt) {
    setPosition(float(x() + speedX_ * dt), float(y() + speedY_ * dt));
    // 0.7 s of growth leads to about 1.42, and the same rate takes as long to shrink it again.
    const double growth = lifeTime < SHRINK_BELOW ? -GROWTH : GROWTH;
    setScale(float(scaleX() + growth * dt));
    lifeTime -= dt;
    if (scaleX() < END_SCALE || lifeTime < 0) destroy();
}

}  // namespace game
