#pragma once
// One contact point of a collision.

#include "engine/physics/Vec2.h"

namespace engine::physics {

/// One contact point of a collision: where it is and how deep the shapes overlap there.
struct Contact {
    Vec2 position;
    double penetration = 0.0;
};

}  // namespace engine::physics
