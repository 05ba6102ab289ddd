#pragma once
// The pooled base of every particle kind: a sprite that its emitter moves.
// A kind declares its parameter struct as Params, builds its images once in
// its constructor and starts a life in renew(const Params&): it keeps the
// parameters for later steps and, when reviveAtEmitter() says it was free,
// sets its starting numbers. It moves in update and, when its life has run
// out, calls destroy(), which hands it back to its pool and so out of its
// emitter.

#include "game/tools/pool/PooledSprite.h"

namespace game {

class Particle : public PooledSprite {
public:
    // Set by each kind in renew.
    double angle = 0;
    double speed = 0;
    double lifeTime = 0;
    // Written by the emitter into each particle it emits.
    double emitterX = 0;
    double emitterY = 0;
    double emitterRotation = 0;

    // One emitter step while this particle is the emitter's child.
    virtual void update(double timePassed);

protected:
    // Starts a life at the emitter point when free; false, changing nothing,
    // while a life is running.
    bool reviveAtEmitter();
};

}  // namespace game
