/*
 * Runs a star from renew() to destroy(), with Params stretching its birth box, rise and life.
 * Growth turns into shrinking on remaining life, not on age, so the time factor changes how long a
 * star grows.
 */
#include "game/particles/NewItemParticle.h"

#include "game/tools/utils/DataUtil.h"

namespace game {

namespace {
constexpr double START_SCALE = 0.03, END_SCALE = 0.01, GROWTH = 0.6;
constexpr double BOX = 70;  // the box of birth points, centred on the emitter point
constexpr double RISE_SLOWEST = -30, RISE_SPREAD = 50, RISE_FALL = 0.1;
constexpr double SHRINK_BELOW = 1.3;  // seconds of life left

double factor(double value) { return value != 0 ? value : 1; }
}  // namespace

NewItemParticle::NewItemParticle() : PictureParticle("star01__") {}

void NewItemParticle::renew(const Params& params) {
    params_ = params;
    if (!begin(START_SCALE)) return;
    // begin() has put the star on the emitter, so the offset must come after it. A `wide` of 0
    // keeps every star in the emitter's column.
    setX(float(emitterX + (DataUtil::random(0, BOX) - BOX / 2) * params.wide));
    setY(float(emitterY + DataUtil::random(0, BOX) - BOX / 2));
    spin_ = DataUtil::random(-1, 1);
    rise_ = (RISE_SLOWEST - DataUtil::random(0, RISE_SPREAD)) * factor(params.height);
    lifeTime = LIFE * factor(params.time);
    growing_ = 1;
}

void NewItemParticle::update(double dt) {
    setY(float(y() + rise_ * dt));
    setRotation(float(rotation() + spin_ * dt));
    setScale(float(scaleX() + GROWTH * dt * growing_));
    if (lifeTime < SHRINK_BELOW) growing_ = -1;
    rise_ -= RISE_FALL * dt;
    lifeTime -= dt;
    // At the plain life the star reaches about 0.33 and is too small after roughly one second,
    // before the timer runs out.
    if (scaleX() < END_SCALE || lifeTime < 0) destroy();
}

}  // namespace game
