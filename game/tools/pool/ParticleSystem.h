#pragma once
// An emitter of one particle kind, advanced by the animation clock. Each step
// updates its particles (its own children, in its coordinates) and, while
// started, emits at most one particle from the kind's pool a full interval
// after the previous one; time beyond the countdown is not carried over.
// Made as ParticleSystem(std::in_place_type<RocketParticle>, 0.05).

#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/anim/IAnimatable.h"
#include "engine/display/Sprite.h"
#include "game/tools/pool/ObjectPool.h"
#include "game/tools/pool/Particle.h"

namespace game {

class ParticleSystem : public engine::display::Sprite, public engine::anim::IAnimatable {
public:
    // Registers the kind's pool (100 particles, growing) unless it has one.
    template <class Kind>
    ParticleSystem(std::in_place_type_t<Kind>, double seconds)
        : interval(seconds),
          countdown_(seconds),
          kind_(typeid(Kind)),
          take_([] { return ObjectPool::instance().getObj<Kind>({}, false); }) {
        static_assert(std::is_base_of_v<Particle, Kind>, "emitters emit particles");
        ObjectPool::instance().registerPool<Kind>(100, true);
    }

    bool started = false;
    // The emission point and angle in the system's own coordinates.
    double emitterX = 0;
    double emitterY = 0;
    double emitterRotation = 0;
    // Seconds between two emissions.
    double interval;

    void start() { started = true; }
    // Emitted particles live on to their end.
    void stop() { started = false; }
    // The parameters every particle emitted from now on is renewed with.
    void setParams(Params params) { params_ = std::move(params); }

    void advanceTime(double time) override;

private:
    void updateParticles(double time);
    void emit();

    double countdown_;
    std::type_index kind_;
    std::function<std::unique_ptr<Particle>()> take_;
    Params params_;
    std::vector<std::pair<Particle*, std::weak_ptr<const void>>> stepping_;
};

}  // namespace game
