/*
 * Pins the pole's top and the sails' hub to the sprite's origin, then turns the sails by elapsed
 * time, so the speed does not depend on the frame rate: 0.5 s adds 2 radians.
 */
#include "game/view/Malunelis.h"

#include "engine/anim/AnimationClock.h"
#include "engine/assets/AssetManager.h"

namespace game {

namespace {
constexpr float POLE_PIVOT_X = 2, POLE_PIVOT_Y = 0;
constexpr float HUB_X = 56, HUB_Y = 57;
}  // namespace

Malunelis::Malunelis(const engine::assets::AssetManager& assets) {
    add<engine::display::Image>(assets.getTexture("kotas"))->setPivot(POLE_PIVOT_X, POLE_PIVOT_Y);
    sails_ = add<engine::display::Image>(assets.getTexture("malunelis"));
    sails_->setPivot(HUB_X, HUB_Y);
    engine::anim::AnimationClock::shared().add(this);
}

void Malunelis::advanceTime(double seconds) {
    sails_->setRotation(float(sails_->rotation() + TURN_SPEED * seconds));
}

}  // namespace game
