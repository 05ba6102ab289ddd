/*
 * Turns collisions between pairs of callback types into sounds. Making a listener and handing it
 * to the space are separate steps, so one registered after setSpace stays silent until setSpace
 * runs again. Each callback sums the impulse of the contact, turns it into a level and, unless the
 * hit is too soft, plays a numbered variant of the sound's name.
 */
#include "game/utils/InteractionSounds.h"

#include <algorithm>

#include "engine/physics/Body.h"
#include "engine/physics/InteractionCallback.h"
#include "engine/physics/InteractionType.h"
#include "engine/physics/Listener.h"
#include "engine/physics/Space.h"
#include "game/tools/utils/SoundManager.h"
#include "game/utils/CollisionSound.h"

namespace game {

using engine::physics::CbType;

InteractionSounds* InteractionSounds::instance = nullptr;

namespace {
// A hit this strong or weaker is silent; above it the level grows with the impulse up to a cap.
constexpr double SILENT_IMPULSE = 1000, IMPULSE_PER_LEVEL = 5000, LOUDEST = 1.2;
// Only the first two touching shape pairs count towards a hit's impulse.
constexpr std::size_t COUNTED_ARBITERS = 2;

const CollisionSound* recordOf(const engine::physics::Body* body) {
    return body ? body->userData().get<CollisionSound>("soundOnColision") : nullptr;
}
}  // namespace

InteractionSounds::InteractionSounds()
    : CAR_BODY_HIT(CbType::make()),
      CAR_BODY_HIT_STICK(CbType::make()),
      CAR_WHEEL_HIT(CbType::make()) {
    instance = this;
}

InteractionSounds::~InteractionSounds() {
    // A newer instance may have taken the pointer over, and it must survive this destructor.
    if (instance == this) instance = nullptr;
}

void InteractionSounds::resgister(engine::physics::CbEvent event, CbType type1, CbType type2,
                                  const std::string& prefix) {
    // The handler holds a bare `this`, so no listener may fire after this object is gone.
    listeners_.push_back(engine::physics::Listener::interaction(
        event, engine::physics::InteractionType::Collision, type1, type2,
        [this, prefix](const engine::physics::InteractionCallback& callback) {
            hit(callback, prefix);
        }));
}

void InteractionSounds::setSpace(engine::physics::Space& space) {
    for (const auto& listener : listeners_) space.addListener(listener);
}

std::optional<double> InteractionSounds::hitLevel(double impulse) {
    if (impulse <= SILENT_IMPULSE) return std::nullopt;
    // 1000 is still silent, 2500 gives 0.5, and from 6000 upwards the level stays at 1.2.
    return std::min(impulse / IMPULSE_PER_LEVEL, LOUDEST);
}

void InteractionSounds::hit(const engine::physics::InteractionCallback& callback,
                            const std::string& prefix) {
    const auto& arbiters = callback.arbiters;
    if (arbiters.empty()) return;
    double impulse = 0;
    for (std::size_t i = 0; i < std::min(arbiters.size(), COUNTED_ARBITERS); ++i)
        impulse += arbiters[i].totalImpulse.length();
    auto level = hitLevel(impulse);
    if (!level) return;
    CollisionSound sound{prefix};
    // The second body is read last, so its record wins when both carry one.
    for (const auto* body : {arbiters.front().body1.get(), arbiters.front().body2.get()})
        if (const CollisionSound* record = recordOf(body)) sound = *record;
    // The record's level multiplies after the cap, so a record level above 1 can exceed 1.2.
    SoundManager::playSound(sound.sound + std::to_string(variants_.random3() + 1),
                            *level * sound.level);
}

}  // namespace game
