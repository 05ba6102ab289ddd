/*
 * Shapes a drop's picture over its one-second life in PaintParticle. At params().scale 1 it starts
 * at 0.2, reaches about 0.7 at half time and is back near 0.2 at the end.
 */
#include "game/particles/BrushParticle.h"

namespace game {

namespace {

constexpr double MAX_SPEED = 150;
constexpr double FALL = 100;  // units per second, each second
constexpr double BIRTH_SCALE = 0.2;
constexpr double SWELL_UNTIL = 0.5;
constexpr double HIDDEN_UNTIL = 0.1;

}  // namespace

BrushParticle::BrushParticle() : PaintParticle("paint_brush", MAX_SPEED, FALL) {}

void BrushParticle::born() {
    image().setScale(float(BIRTH_SCALE * params().scale));
    image().setVisible(false);
}

// The base has already advanced age() by dt, so a drop hidden at birth shows from the first step
// that reaches 0.1 s.
void BrushParticle::fly(double dt) {
    const double change = (age() < SWELL_UNTIL ? 1 : -1) * params().scale * dt;
    image().setScale(float(image().scaleX() + change));
    image().setVisible(age() >= HIDDEN_UNTIL);
}

}  // namespace game
