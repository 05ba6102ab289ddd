/*
 * Scatters narrow streaks around the emitter and moves them down while they lengthen. renew()
 * replaces the turn, place and scale that begin() has set, so it must call begin() first.
 */
#include "game/particles/WaterfallParticleVert.h"

#include "game/tools/utils/DataUtil.h"

namespace game {

namespace {
constexpr double SPREAD_X = 20, SPREAD_Y = 50;
constexpr float WIDTH_SCALE = 0.2f, HEIGHT_SCALE = 1.5f;
constexpr double STRETCH = 0.5, END_SCALE = 0.01;
}  // namespace

WaterfallParticleVert::WaterfallParticleVert() : PictureParticle("water_splash_white") {}

void WaterfallParticleVert::renew(const Params&) {
    if (!begin(1)) return;
    setRotation(0);  // streaks hang straight down
    setPosition(float(x() + DataUtil::random(-SPREAD_X, SPREAD_X)),
                float(y() + DataUtil::random(-SPREAD_Y, SPREAD_Y)));
    setScaleX(WIDTH_SCALE);
    setScaleY(HEIGHT_SCALE);
    lifeTime = LIFE;
}

void WaterfallParticleVert::update(double dt) {
    setY(float(y() + FALL_SPEED * dt));
    // The height goes from 1.5 to about 2 in one second while the width stays at 0.2, so the timer
    // is what ends a streak.
    setScaleY(float(scaleY() + STRETCH * dt));
    lifeTime -= dt;
    if (lifeTime < 0 || scaleY() < END_SCALE) destroy();
}

}  // namespace game
