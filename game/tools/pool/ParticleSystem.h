#pragma once
// An emitter of the particle kind Kind: its particles come from the kind's
// pool and are renewed with the kind's parameter struct. Made as
// ParticleSystem<RocketParticle>(0.05).

#include <memory>
#include <type_traits>
#include <utility>

#include "game/tools/pool/ObjectPool.h"
#include "game/tools/pool/ParticleEmitter.h"

namespace game {

template <class Kind>
class ParticleSystem : public ParticleEmitter {
    static_assert(std::is_base_of_v<Particle, Kind>, "emitters emit particles");

public:
    using Params = typename Kind::Params;

    // Registers the kind's pool (100 particles, growing) unless it has one.
    explicit ParticleSystem(double seconds) : ParticleEmitter(typeid(Kind), seconds) {
        ObjectPool::instance().registerPool<Kind>(100, true);
    }

    // The parameters every particle emitted from now on is renewed with.
    void setParams(Params params) { params_ = std::move(params); }

private:
    std::unique_ptr<Particle> takeFree() override {
        return ObjectPool::instance().getObj<Kind>({}, false);
    }
    void renewParticle(Particle& particle) override { static_cast<Kind&>(particle).renew(params_); }

    Params params_;
};

}  // namespace game
