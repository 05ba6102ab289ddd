/*
 * Runs the rising stars of a new choice as one emitter that is a child of the choice's sprite and
 * moves on the shared animation clock. The first start builds it and later ones reuse it. Marking
 * the choice used lets go of it at once and removes it after a delay.
 */
#include "game/garage/NewItemSparkle.h"

#include <memory>

#include "engine/anim/AnimationClock.h"
#include "game/tools/pool/ParticleSystem.h"
#include "game/tools/utils/Time.h"

namespace game {

void NewItemSparkle::start(engine::display::Sprite& on, const Look& look) {
    if (!sparkle_) {
        auto made = std::make_unique<ParticleSystem<NewItemParticle>>(look.interval);
        made->setParams(look.stars);
        made->emitterY = look.emitterY;
        sparkle_ = on.addChild(std::move(made));
    }
    activate();
}

// The last stars fade on the choice before the sparkle is taken away.
void NewItemSparkle::markUsed(double fadeSeconds) {
    ParticleEmitter* sparkle = sparkle_.get();
    if (!sparkle) return;
    sparkle->stop();
    // Emptied now rather than after the fade, so activate() cannot restart a fading sparkle. The
    // delayed call has its own handle and tests it, as the emitter may be gone by then.
    sparkle_ = nullptr;
    Time::delay(
        {this, "markUsed"},
        [gone = engine::anim::Handle<ParticleEmitter>(sparkle)] {
            if (!gone) return;
            engine::anim::AnimationClock::shared().remove(gone.get());
            gone->removeFromParent();
        },
        fadeSeconds);
}

void NewItemSparkle::activate() {
    ParticleEmitter* sparkle = sparkle_.get();
    if (!sparkle) return;
    sparkle->start();
    engine::anim::AnimationClock::shared().add(sparkle);
}

}  // namespace game
