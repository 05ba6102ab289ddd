/*
 * Shows a sticker's picture and moves its scale between rest and drag size, while NewItemSparkle
 * runs its stars. The scaling methods use the picture without a check, so setup() must come first.
 */
#include "game/garage/StickSelector.h"

#include <utility>

#include "engine/anim/TweenManager.h"
#include "game/tools/display/DisplayObjectUtil.h"
#include "game/tools/utils/Time.h"

namespace game {

namespace {

using engine::anim::Prop;
using engine::anim::TweenManager;

constexpr double PICTURE_SECONDS = 0.3;
constexpr double SPARKLE_FADE_SECONDS = 0.5;
const NewItemSparkle::Look SPARKLE{
    .interval = 0.15, .stars = {.wide = 1, .height = 0.6, .time = 0.9}, .emitterY = 15};

}  // namespace

// The tween writes straight into localPos.y through this pointer, so the two never differ.
StickSelector::StickSelector() { exposeFloat("localPosY", &localPos.y); }

void StickSelector::setup(engine::render::Texture texture) {
    if (picture_) picture_->removeFromParent();
    // Index 0 keeps a replaced picture beneath a sparkle that was added earlier.
    picture_ = addChildAt(std::make_unique<engine::display::Image>(std::move(texture)), 0);
    DisplayObjectUtil::centre(*picture_);
    picture_->setScale(scaleSize);
}

void StickSelector::tweenToNormal() { scalePicture(1); }

void StickSelector::tweenToStart() { scalePicture(scaleSize); }

void StickSelector::scalePicture(float scale) {
    TweenManager::shared().to(*picture_, PICTURE_SECONDS, {.to = {{Prop::scale, scale}}});
}

void StickSelector::resetScale() {
    // Cancelled first, or a running tween would overwrite the resting scale at its next step.
    TweenManager::shared().killTweensOf(*picture_);
    picture_->setScale(scaleSize);
}

void StickSelector::newUnlocked() { sparkle_.start(*this, SPARKLE); }

void StickSelector::markUsed() { sparkle_.markUsed(SPARKLE_FADE_SECONDS); }

void StickSelector::activate() { sparkle_.activate(); }

}  // namespace game
