/*
 * Places a particle at its emitter's point when a life starts; the base update moves nothing.
 */
#include "game/tools/pool/Particle.h"

namespace game {

void Particle::update(double) {}

bool Particle::reviveAtEmitter() {
    if (!revive()) return false;
    setPosition(float(emitterX), float(emitterY));
    return true;
}

}  // namespace game
