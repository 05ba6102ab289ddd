/*
 * Grows and fades a puff while PaintParticle moves it. From 0.2 it gains 3 per second and stops at
 * 2 after about 0.6 s.
 */
#include "game/particles/SprayParticle.h"

#include <algorithm>

namespace game {

namespace {

constexpr double MAX_SPEED = 100;
constexpr float BIRTH_SCALE = 0.2f, GROWTH = 3, FULL_SCALE = 2;
constexpr double FADE_FOR = 0.5;
constexpr float FADE = 5;  // opacity per second

}  // namespace

SprayParticle::SprayParticle() : PaintParticle("spray_brush", MAX_SPEED) {}

void SprayParticle::born() { image().setScale(BIRTH_SCALE); }

void SprayParticle::fly(double dt) {
    image().setScale(std::min(FULL_SCALE, image().scaleX() + GROWTH * float(dt)));
    // At 5 per second full opacity is gone in 0.2 s, and the clamp holds it at 0 for the remaining
    // time.
    if (LIFE - age() < FADE_FOR)
        image().setAlpha(std::max(0.0f, image().alpha() - FADE * float(dt)));
}

}  // namespace game
