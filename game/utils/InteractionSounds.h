#pragma once
// The collision sounds of the car body striking sounding level items: the callback types that
// mark the car's body, its wheels and the sounding items, and the listeners that play the hits,
// their variants taken in turn from one cycle shared by every hit.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/CbEvent.h"
#include "engine/physics/CbType.h"
#include "game/tools/utils/DataUtil.h"

namespace engine::physics {
class Listener;
class Space;
struct InteractionCallback;
}  // namespace engine::physics

namespace game {

class InteractionSounds {
public:
    // The one collision-sound listener, set by its constructor; the car takes its types from it.
    static InteractionSounds* instance;

    InteractionSounds();
    ~InteractionSounds();
    InteractionSounds(const InteractionSounds&) = delete;
    InteractionSounds& operator=(const InteractionSounds&) = delete;

    // The car body, the sounding items and the wheels (no listener pairs the wheels yet).
    const engine::physics::CbType CAR_BODY_HIT, CAR_BODY_HIT_STICK, CAR_WHEEL_HIT;

    // A listener between the two types; a side without a hit-sound record sounds with `prefix`.
    void resgister(engine::physics::CbEvent event, engine::physics::CbType type1,
                   engine::physics::CbType type2, const std::string& prefix);
    // Registers every listener made so far with the space; harmless twice.
    void setSpace(engine::physics::Space& space);

    // The level of a hit of this total impulse; none for a hit too soft to sound.
    static std::optional<double> hitLevel(double impulse);

private:
    void hit(const engine::physics::InteractionCallback& callback, const std::string& prefix);

    DataUtil variants_;
    std::vector<std::shared_ptr<engine::physics::Listener>> listeners_;
};

}  // namespace game
