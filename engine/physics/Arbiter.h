#pragma once
// One touching shape pair as listeners see it: its shapes, contacts, normal and impulse.

#include <memory>
#include <vector>

#include "engine/physics/Contact.h"
#include "engine/physics/InteractionType.h"
#include "engine/physics/Vec2.h"

struct cpArbiter;

namespace engine::physics {

class Body;
class Shape;

/// What one pair of touching shapes reports, read at the moment a listener is called: the two
/// shapes and bodies, the contact normal (unit, pointing from shape1 towards shape2), the contact
/// points and the total impulse the step's solve applied to body2 (zero for sensors and fluids).
struct Arbiter {
    InteractionType type = InteractionType::Collision;
    std::shared_ptr<Shape> shape1;
    std::shared_ptr<Shape> shape2;
    std::shared_ptr<Body> body1;
    std::shared_ptr<Body> body2;
    Vec2 normal;
    std::vector<Contact> contacts;
    Vec2 totalImpulse;

    bool isCollision() const { return type == InteractionType::Collision; }

    /// Reads a Chipmunk arbiter; `swap` puts its second shape first.
    static Arbiter read(const cpArbiter* arbiter, InteractionType type, bool swap);
};

}  // namespace engine::physics
