#include "game/tools/pool/ParticleEmitter.h"

namespace game {

ParticleEmitter::ParticleEmitter(std::type_index kind, double seconds)
    : interval(seconds), countdown_(seconds), kind_(kind) {}

void ParticleEmitter::advanceTime(double time) {
    updateParticles(time);
    if (!started) return;
    countdown_ -= time;
    if (countdown_ > 0) return;
    emit();
    countdown_ = interval;
}

void ParticleEmitter::updateParticles(double time) {
    // The particles of the step are fixed first: one that ends leaves the
    // children without making the next one miss its update.
    stepping_.clear();
    for (int i = 0; i < numChildren(); ++i) {
        DisplayObject* child = getChildAt(i);
        if (std::type_index(typeid(*child)) == kind_)
            stepping_.emplace_back(static_cast<Particle*>(child), child->lifeToken());
    }
    for (auto& [particle, alive] : stepping_)
        if (!alive.expired() && particle->parent() == this) particle->update(time);
}

void ParticleEmitter::emit() {
    std::unique_ptr<Particle> particle = takeFree();
    if (!particle) return;
    particle->emitterX = emitterX;
    particle->emitterY = emitterY;
    renewParticle(*particle);
    // Kinds read the angle only while they move.
    particle->emitterRotation = emitterRotation;
    addChild(std::move(particle));
}

}  // namespace game
