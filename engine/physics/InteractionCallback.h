#pragma once
// What an interaction listener is told when it fires.

#include <vector>

#include "engine/physics/Arbiter.h"
#include "engine/physics/CbEvent.h"
#include "engine/physics/Interactor.h"

namespace engine::physics {

/// What an interaction listener is told: the event, the side carrying its first type (int1), the
/// side carrying its second (int2), and the arbiters of every touching shape pair between the two,
/// each oriented so that shape1 lies on int1's side (empty at an end).
struct InteractionCallback {
    CbEvent event = CbEvent::Begin;
    Interactor int1;
    Interactor int2;
    std::vector<Arbiter> arbiters;
};

}  // namespace engine::physics
