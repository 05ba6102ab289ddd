#include "game/tools/pool/Particle.h"

#include "game/tools/pool/ObjectPool.h"

namespace game {

void Particle::update(double) {}

void Particle::renew(const Params& newParams) { params = newParams; }

void Particle::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    ObjectPool::instance().returnObj(this);
}

}  // namespace game
