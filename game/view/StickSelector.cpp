/*
 * Shows a sticker choice whose picture is tweened between its resting scale, scaleSize, and full
 * size, with a particle sparkle while it is new. setup has to run before the scale methods, which
 * use picture_ without a check. The sparkle follows sparkle_: newUnlocked fills it, activate
 * restarts it, markUsed empties it and removes the sparkle after a fade.
 */
#include "game/view/StickSelector.h"

#include <utility>

#include "engine/anim/AnimationClock.h"
#include "engine/anim/TweenManager.h"
#include "game/tools/display/DisplayObjectUtil.h"
#include "game/tools/pool/ParticleSystem.h"
#include "game/tools/utils/Time.h"
#include "game/view/NewItemParticle.h"

namespace game {

namespace {

using engine::anim::Prop;
using engine::anim::TweenManager;

constexpr double PICTURE_SECONDS = 0.3;
constexpr double SPARKLE_INTERVAL = 0.15, SPARKLE_FADE_SECONDS = 0.5;
constexpr NewItemParticle::Params SPARKLE{.wide = 1, .height = 0.6, .time = 0.9};
constexpr float SPARKLE_BELOW = 15;

}  // namespace

StickSelector::StickSelector() { exposeFloat("localPosY", &localPos.y); }

void StickSelector::setup(engine::render::Texture texture) {
    if (picture_) picture_->removeFromParent();
    // Index 0 keeps the picture behind the other children, so a sparkle stays in front when setup
    // is called again.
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
    // A tween still running would overwrite the scale set below, so it is killed first.
    TweenManager::shared().killTweensOf(*picture_);
    picture_->setScale(scaleSize);
}

void StickSelector::newUnlocked() {
    // An existing sparkle is kept, but it is still put on the clock and started again below.
    if (!sparkle_) {
        auto made = std::make_unique<ParticleSystem<NewItemParticle>>(SPARKLE_INTERVAL);
        made->setParams(SPARKLE);
        made->emitterY = SPARKLE_BELOW;
        sparkle_ = addChild(std::move(made));
    }
    engine::anim::AnimationClock::shared().add(sparkle_.get());
    sparkle_->start();
}

// The last stars fade on the sticker before the sparkle is taken away.
void StickSelector::markUsed() {
    ParticleEmitter* sparkle = sparkle_.get();
    if (!sparkle) return;
    sparkle->stop();
    // Emptied before the fade ends, so a new unlock meanwhile builds a fresh sparkle.
    sparkle_ = nullptr;
    Time::delay(
        {this, "markUsed"},
        [gone = engine::anim::Handle<ParticleEmitter>(sparkle)] {
            // The sticker may be destroyed within the delay, and its sparkle with it.
            if (!gone) return;
            engine::anim::AnimationClock::shared().remove(gone.get());
            gone->removeFromParent();
        },
        SPARKLE_FADE_SECONDS);
}

void StickSelector::activate() {
    ParticleEmitter* sparkle = sparkle_.get();
    if (!sparkle) return;
    sparkle->start();
    engine::anim::AnimationClock::shared().add(sparkle);
}

}  // namespace game
