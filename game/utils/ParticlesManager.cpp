/*
 * Drives the exhaust emitters and flames of the items mounted on the car. arange gathers the items
 * and attaches one emitter per item type to the container; update then places the emitters by the
 * car body's position and rotation and sets their speed and interval from the engine power.
 * Records outlive a rearrangement, so an emitter is detached and attached again rather than
 * rebuilt while it still exists.
 */
#include "game/utils/ParticlesManager.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "engine/anim/AnimationClock.h"
#include "engine/physics/Body.h"
#include "game/particles/BlackParticle.h"
#include "game/particles/BubbleParticle.h"
#include "game/particles/RocketParticle.h"
#include "game/particles/SmokeParticle3.h"
#include "game/tools/pool/ParticleSystem.h"

namespace game {

using engine::anim::AnimationClock;
using engine::display::Sprite;
using engine::render::Point;

namespace {

constexpr double SPEED_PER_POWER = 2;

// The setter travels with the emitter because setParams is called on the concrete ParticleSystem,
// a type the base pointer no longer shows.
struct Emitter {
    std::unique_ptr<ParticleEmitter> system;
    std::function<void(const ExhaustParticle::Params&)> setParams;
};

template <class Kind>
Emitter makeEmitter() {
    auto system = std::make_unique<ParticleSystem<Kind>>(ParticlesManager::FIRST_INTERVAL);
    // Taken before the move below; moving the unique_ptr leaves the object in place, so the
    // pointer stays valid as long as the emitter lives.
    auto* emitter = system.get();
    return {std::move(system),
            [emitter](const ExhaustParticle::Params& params) { emitter->setParams(params); }};
}

// The emitter makers in the order of ExhaustKind.
using Maker = Emitter (*)();
constexpr Maker MAKERS[] = {makeEmitter<RocketParticle>, makeEmitter<BubbleParticle>,
                            makeEmitter<BlackParticle>, makeEmitter<SmokeParticle3>};

// `p` turned by `angle` radians (clockwise on screen, y pointing down).
Point turned(Point p, double angle) {
    // A quarter turn takes (1, 0) to (0, 1), which is downwards on screen.
    const double c = std::cos(angle), s = std::sin(angle);
    return {float(p.x * c - p.y * s), float(p.x * s + p.y * c)};
}

}  // namespace

void ParticlesManager::arange(Sprite& itemsHolder, Sprite& container, double scale) {
    flames_.clear();
    // Every emitter is detached first, so a type that is no longer on the car stops running; the
    // loop attaches only the types it finds.
    clearParticles();
    for (int i = 0; i < itemsHolder.numChildren(); ++i) {
        auto* child = itemsHolder.getChildAt(i);
        auto* item = dynamic_cast<IParticleItem*>(child);
        if (!item || !item->onCar()) continue;
        if (auto kind = item->particles()) {
            const Point at = item->particlesPosition();
            // The offset is stored negated because update subtracts it. With a child at x 100, a
            // point at x 20 and a scale of 0.5, it stores -60, and the emitter lands 60 to the
            // right of an unturned body.
            add(*item, *kind,
                {float(-(child->x() + at.x) * scale), float(-(child->y() + at.y) * scale)},
                container);
        }
        if (item->hasFlame()) {
            flames_.push_back({child, item});
            item->flameTurn("off");
        }
    }
}

// The record of a type keeps its emitter, parameters and countdown from scene to scene; an
// emitter lost with a container is made anew.
void ParticlesManager::add(const IParticleItem& item, ExhaustKind kind, Point position,
                           Sprite& container) {
    auto record = std::find_if(emmits_.begin(), emmits_.end(),
                               [&](const ParticleParams& r) { return r.type == item.type(); });
    // Items of one type share a record: the first one seen sets its frequency, while the position
    // below is overwritten each time, so the last one decides the place.
    if (record == emmits_.end()) {
        record = emmits_.emplace(emmits_.end());
        record->type = item.type();
        record->freq = item.freq();
    }
    record->position = position;
    if (!record->system) {
        Emitter made = MAKERS[static_cast<std::size_t>(kind)]();
        made.system->start();
        record->system.reset(std::move(made.system));
        record->setParams = std::move(made.setParams);
    }
    attach(*record, container);
}

void ParticlesManager::attach(ParticleParams& record, Sprite& container) {
    AnimationClock::shared().add(record.system.get());
    record.system.addTo(container);
}

void ParticlesManager::clearParticles() {
    for (ParticleParams& record : emmits_) {
        if (!record.system) continue;
        AnimationClock::shared().remove(record.system.get());
        record.system.remove();
    }
}

void ParticlesManager::update(double power) {
    auto body = carbody.lock();
    if (!body) return;
    const auto origin = body->position();
    const double angle = body->rotation();
    for (ParticleParams& record : emmits_) {
        ParticleEmitter* system = record.system.get();
        if (!system) continue;
        record.setParams({.speed = power * SPEED_PER_POWER});
        const double freq = record.freq && *record.freq != 0 ? *record.freq : DEFAULT_FREQ;
        // More power shortens the gap between puffs: a frequency value of 0.2 at power 2 gives an
        // interval of 0.1.
        system->interval = freq / power;
        // Turning the offset by the body's rotation keeps the exhaust at its item when the car
        // tilts.
        const Point offset = turned(record.position, angle);
        system->emitterX = origin.x - offset.x;
        system->emitterY = origin.y - offset.y;
    }
}

void ParticlesManager::flamesTurn(std::string_view state) {
    // Both pointers name the same object, so the item is followed only while the display pointer
    // is still set.
    for (const Flame& flame : flames_)
        if (flame.display) flame.item->flameTurn(state);
}

}  // namespace game
