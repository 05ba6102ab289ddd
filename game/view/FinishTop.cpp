/*
 * Puts two confetti emitters, one mirrored, over a centred picture and throws rings of pooled
 * stars on request. The emitters run on the shared animation clock from construction, while burst
 * takes its stars from the pool that the constructor registers.
 */
#include "game/view/FinishTop.h"

#include <cmath>
#include <numbers>

#include "engine/anim/AnimationClock.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "game/tools/display/DisplayObjectUtil.h"
#include "game/tools/pool/ObjectPool.h"
#include "game/view/Star.h"

namespace game {

namespace {
constexpr float EMITTER_X = 85, EMITTER_Y = -45;
}  // namespace

FinishTop::FinishTop(const engine::assets::AssetManager& assets) {
    auto* picture = add<engine::display::Image>(assets.getTexture("finishTop"));
    DisplayObjectUtil::centre(*picture);
    part1_ = addConfetti();
    part2_ = addConfetti();
    // Mirroring carries the emitter point over as well: x = 85 inside part2_ appears at -85 from
    // its origin.
    part2_->setScaleX(-1);
    ObjectPool::instance().registerPool<Star>(BURST_STARS);
}

FinishTop::Confetti* FinishTop::addConfetti() {
    auto* confetti = add<Confetti>(CONFETTI_INTERVAL);
    confetti->emitterX = EMITTER_X;
    confetti->emitterY = EMITTER_Y;
    engine::anim::AnimationClock::shared().add(confetti);
    return confetti;
}

void FinishTop::burst(const engine::render::Texture& texture, engine::render::Point offset) {
    for (int j = 0; j < BURST_STARS; ++j) {
        // Equal steps round the full circle: with four stars, j = 1 would fly at 90 degrees.
        const double angle = 2 * std::numbers::pi * j / BURST_STARS;
        auto star = ObjectPool::instance().getObj<Star>({.speedX = BURST_SPEED * std::cos(angle),
                                                         .speedY = BURST_SPEED * std::sin(angle),
                                                         .color = texture});
        // The stars become children of this sprite, not of part2_, so its origin is added by hand
        // and its mirroring does not affect them.
        star->setPosition(part2_->x() + offset.x, part2_->y() + offset.y);
        // Each star is turned by its sideways speed taken as radians, which scatters the angles.
        star->setRotation(float(BURST_SPEED * std::cos(angle)));
        addChild(std::move(star));
    }
}

}  // namespace game
