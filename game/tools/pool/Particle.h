#pragma once
// The pooled base of every particle kind: a sprite that its emitter moves.
// A kind builds its images once in its constructor, starts a life in renew
// (only while free: it clears the destroyed flag and places itself at the
// emitter point), moves in update and, when its life has run out, calls
// destroy(), which hands it back to its pool and so out of its emitter.

#include "engine/display/Sprite.h"
#include "game/tools/pool/IPoolable.h"
#include "game/tools/pool/Params.h"

namespace game {

class Particle : public engine::display::Sprite, public IPoolable {
public:
    // Set by each kind in renew.
    double angle = 0;
    double speed = 0;
    double lifeTime = 0;
    // Written by the emitter into each particle it emits.
    double emitterX = 0;
    double emitterY = 0;
    double emitterRotation = 0;

    bool destroyed() const override { return destroyed_; }
    void setDestroyed(bool value) { destroyed_ = value; }

    // One emitter step while this particle is the emitter's child.
    virtual void update(double timePassed);
    // Keeps the parameters for later steps; a kind then starts its life when free.
    void renew(const Params& params) override;
    // Marks the particle free and gives it back to its pool; nothing when free.
    void destroy() override;

protected:
    Params params;

private:
    bool destroyed_ = true;
};

}  // namespace game
