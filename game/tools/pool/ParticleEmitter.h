#pragma once
// The stepping of an emitter of one particle kind, advanced by the animation
// clock; ParticleSystem<Kind> adds the kind's pool and parameters. Each step
// updates its particles (its own children, in its coordinates) and, while
// started, emits at most one particle a full interval after the previous one;
// time beyond the countdown is not carried over.

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/anim/IAnimatable.h"
#include "engine/display/Sprite.h"
#include "game/tools/pool/Particle.h"

namespace game {

class ParticleEmitter : public engine::display::Sprite, public engine::anim::IAnimatable {
public:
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

    void advanceTime(double time) override;

protected:
    ParticleEmitter(std::type_index kind, double seconds);

    // A free particle of the kind, not renewed; null when the pool gives none.
    virtual std::unique_ptr<Particle> takeFree() = 0;
    // Starts the particle's life with the emitter's parameters.
    virtual void renewParticle(Particle& particle) = 0;

private:
    void updateParticles(double time);
    void emit();

    double countdown_;
    std::type_index kind_;
    std::vector<std::pair<Particle*, std::weak_ptr<const void>>> stepping_;
};

}  // namespace game
