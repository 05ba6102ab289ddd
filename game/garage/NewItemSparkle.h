#pragma once
// The sparkle of a choice that is new to the child: rising stars on the choice's picture from its
// unlocking until its first use, when they stop, fade and are taken away for good.

#include "engine/anim/Handle.h"
#include "engine/display/Sprite.h"
#include "game/particles/NewItemParticle.h"
#include "game/tools/pool/ParticleEmitter.h"

namespace game {

class NewItemSparkle {
public:
    struct Look {
        double interval;  // seconds between two stars
        NewItemParticle::Params stars;
        double emitterY;  // where the stars rise from, below the choice's origin
    };

    // Starts the sparkle on `on` (made the first time), on the animation clock.
    void start(engine::display::Sprite& on, const Look& look);
    // The choice is used: the stars stop, and the sparkle goes `fadeSeconds` later.
    void markUsed(double fadeSeconds);
    // Starts a sparkle that is still there again and puts it back on the animation clock (a level
    // run clears the clock).
    void activate();

    // The sparkle's emitter, or nullptr.
    ParticleEmitter* emitter() const { return sparkle_.get(); }

private:
    engine::anim::Handle<ParticleEmitter> sparkle_;
};

}  // namespace game
