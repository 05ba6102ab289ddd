/*
 * Throws a confetti piece from the emitter and counts its life down to destroy(). renew() does
 * nothing while a life is running.
 */
#include "game/particles/FinalParticle.h"

#include <cmath>
#include <string>

#include "game/tools/utils/DataUtil.h"

namespace game {

namespace {
constexpr double SCALE = 0.5;
constexpr double FRAMES = 60;  // the speeds count per 1/60 s
constexpr double GRAVITY = 5;  // per 1/60 s, times the step in seconds

// The floor gives 0 to 4, so the names run from finalprt1 to finalprt5.
std::string confettiPicture() {
    return "finalprt" + std::to_string(int(std::floor(DataUtil::random() * 4.99)) + 1);
}
}  // namespace

FinalParticle::FinalParticle() : PictureParticle(confettiPicture()) {}

void FinalParticle::renew(const Params&) {
    if (!begin(SCALE)) return;
    speedX_ = 2 + DataUtil::random(0, 2);
    speedY_ = -DataUtil::random(0, 5);
    lifeTime = LIFE;
}

void FinalParticle::update(double dt) {
    setX(float(x() + speedX_ * FRAMES * dt));
    setY(float(y() + speedY_ * FRAMES * dt));
    // One dt turns seconds into frames, the other scales the gravity: at 1/60 s a step adds 5/60,
    // about 0.083.
    speedY_ += GRAVITY * dt * FRAMES * dt;
    lifeTime -= dt;
    if (lifeTime < 0) destroy();
}

}  // namespace game
