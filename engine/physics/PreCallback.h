#pragma once
// What a pre-collision listener is told, and the decision it gives back.

#include "engine/physics/Arbiter.h"
#include "engine/physics/Interactor.h"

namespace engine::physics {

/// What a pre-collision listener is told when a shape pair first touches: the two sides and the
/// pair's arbiter, oriented so that shape1 lies on int1's side.
struct PreCallback {
    Interactor int1;
    Interactor int2;
    Arbiter arbiter;
};

/// A pre-collision decision; it holds for the pair until the two shapes part.
enum class PreFlag { Accept, Ignore };

}  // namespace engine::physics
