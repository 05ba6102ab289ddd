/*
 * Smooths the speed in smoothed_ and maps 0 to 100 onto a half turn, from -1.57 to 1.57 radians.
 * The smoothing counts calls, not seconds, so the needle's pace follows the call rate.
 */
#include "game/view/Speedometer.h"

#include <algorithm>

#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"

namespace game {

namespace {
constexpr float REST_ANGLE = -1.57f, SWEEP = 3.14f, SHARE = 0.2f, FULL = 100;
constexpr float PIVOT_X = 20, PIVOT_Y = 66, DIAL_X = 101, DIAL_Y = 97;
}  // namespace

Speedometer::Speedometer(const engine::assets::AssetManager& assets) {
    add<engine::display::Image>(assets.getTexture("speedometer"));
    needle_ = add<engine::display::Image>(assets.getTexture("speedometer_arrow"));
    needle_->setPivot(PIVOT_X, PIVOT_Y);
    needle_->setPosition(DIAL_X, DIAL_Y);
    needle_->setRotation(REST_ANGLE);
}

void Speedometer::updateSpeed(float value) {
    // Held at 100 from rest, the value goes 20, 36, 48.8; at 20 the needle stands at -0.942.
    smoothed_ += (std::clamp(value, 0.0f, FULL) - smoothed_) * SHARE;
    needle_->setRotation(REST_ANGLE + smoothed_ / FULL * SWEEP);
}

float Speedometer::needleAngle() const { return needle_->rotation(); }

}  // namespace game
