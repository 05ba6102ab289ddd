#include "game/particles/ExhaustParticle.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/tools/utils/DataUtil.h"

namespace game {

namespace {
constexpr double START_SCALE = 0.02, END_SCALE = 0.01;
constexpr double START_SPEED = 120, BRAKING = 30;  // units per second, and per second squared
constexpr double RISE_SLOWEST = -30, RISE_SPREAD = 50;
constexpr double RISE_FALL = 0.1;
// The flight turns the emission angle half a turn; the vertical part uses a slightly smaller
// turn, which gives the puffs a faint downward drift besides their rise.
constexpr double TURN_X = 3.14, TURN_Y = 3.1;
}  // namespace

ExhaustParticle::ExhaustParticle(Look look)
    : PictureParticle(look.texture), look_(std::move(look)) {}

void ExhaustParticle::renew(const Params& params) {
    params_ = params;
    if (!begin(START_SCALE)) return;
    speed = START_SPEED;
    rise_ = RISE_SLOWEST - RISE_SPREAD * DataUtil::random();  // in (-80, -30]
    lifeTime = LIFE;
    growing_ = 1;
}

void ExhaustParticle::update(double dt) {
    setX(float(x() + std::cos(emitterRotation - TURN_X) * speed * dt));
    setY(float(y() + std::sin(emitterRotation - TURN_Y) * speed * dt + rise_ * dt));
    speed = std::max(0.0, speed - BRAKING * dt);
    setScale(float(scaleX() + look_.growth * dt * params_.speed / 10 * growing_));
    if (lifeTime < look_.shrinkBelow) growing_ = -1;
    rise_ -= RISE_FALL * dt;
    lifeTime -= dt;
    if (scaleX() < END_SCALE || lifeTime < 0) destroy();
}

}  // namespace game
