#pragma once
// What the particle manager reads of an add-on item on the car: its type, the exhaust it emits
// and from where, how often, and its flame. The add-on items implement it next to being display
// objects in the car body's items holder, whose coordinates give their place.

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Point.h"

namespace game {

// The exhaust kinds an item can emit.
enum class ExhaustKind { Rocket, Bubble, Black, Smoke };

class IParticleItem {
public:
    virtual ~IParticleItem() = default;

    // The item's type; one emitter serves every item of a type.
    virtual const std::string& type() const = 0;
    // Whether the item is on the car rather than in its dispenser.
    virtual bool onCar() const = 0;
    // The exhaust it emits, or none.
    virtual std::optional<ExhaustKind> particles() const = 0;
    // The emission point in the item's own coordinates.
    virtual engine::render::Point particlesPosition() const = 0;
    // Seconds between two puffs at an engine power of 1; none or 0: the manager's default.
    virtual std::optional<double> freq() const = 0;
    // Whether the item carries a flame, and its switching with "on" or "off".
    virtual bool hasFlame() const = 0;
    virtual void flameTurn(std::string_view state) = 0;
};

}  // namespace game
