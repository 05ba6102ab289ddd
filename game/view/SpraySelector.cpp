/*
 * Dims a spray can choice while it is locked and hangs a particle sparkle on it when it is newly
 * unlocked. The field sparkle_ links the methods: newUnlocked fills it, activate restarts what it
 * holds, and markUsed empties it. While it is empty, activate and markUsed do nothing.
 */
#include "game/view/SpraySelector.h"

#include <utility>

#include "engine/anim/AnimationClock.h"
#include "game/tools/pool/ParticleSystem.h"
#include "game/tools/utils/Time.h"
#include "game/view/NewItemParticle.h"

namespace game {

namespace {
constexpr float LOCKED_ALPHA = 0.5f;
constexpr double SPARKLE_INTERVAL = 0.08, SPARKLE_WIDE = 1, SPARKLE_EMITTER_Y = -15;
constexpr double SPARKLE_FADE_SECONDS = 0.5;
}  // namespace

SpraySelector::SpraySelector(const engine::assets::AssetManager& assets, std::string toolType,
                             std::string canId)
    : DrawSelector(assets, std::move(toolType), {"draw_spray", "draw_spray_color", 1.2f, true}),
      id(std::move(canId)) {}

void SpraySelector::lock(bool locked) {
    isLocked = locked;
    setAlpha(locked ? LOCKED_ALPHA : 1);
}

void SpraySelector::newUnlocked() {
    // A sparkle already in place is left as it is, so repeated unlocks never stack two.
    if (sparkle_) return;
    auto made = std::make_unique<ParticleSystem<NewItemParticle>>(SPARKLE_INTERVAL);
    made->setParams({.wide = SPARKLE_WIDE});
    made->emitterY = SPARKLE_EMITTER_Y;
    made->start();
    sparkle_ = addChild(std::move(made));
    engine::anim::AnimationClock::shared().add(sparkle_.get());
}

// The last stars fade on the can before the sparkle is taken away.
void SpraySelector::markUsed() {
    ParticleEmitter* sparkle = sparkle_.get();
    if (!sparkle) return;
    sparkle->stop();
    // Emptied at once rather than after the fade, so an unlock during that half second gets a
    // sparkle of its own and activate cannot restart the fading one.
    sparkle_ = nullptr;
    Time::delay(
        {this, "markUsed"},
        [gone = engine::anim::Handle<ParticleEmitter>(sparkle)] {
            if (!gone) return;
            engine::anim::AnimationClock::shared().remove(gone.get());
            gone->removeFromParent();
        },
        SPARKLE_FADE_SECONDS);
}

void SpraySelector::activate() {
    ParticleEmitter* sparkle = sparkle_.get();
    if (!sparkle) return;
    sparkle->start();
    engine::anim::AnimationClock::shared().add(sparkle);
}

}  // namespace game
