#pragma once
// Which finger drags a choice of the garage tables: the first finger that goes down while the
// hold is free drags until it lifts, and the touches of every other finger are not the drag's,
// so a second finger can neither take a drag over nor end it. A hold whose object is gone is free.

#include <optional>

#include "engine/anim/Handle.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Touch.h"

namespace game {

class FingerHold {
public:
    // Whether `touch` on `object` drives the drag. A touch that begins while the hold is free
    // takes it, as does a new touch of the holding finger (its end was lost); the holding
    // finger's end lets it go.
    bool take(const engine::display::Touch& touch, const engine::display::DisplayObject& object);
    // Whether a finger holds a drag.
    bool held() const { return finger_ && object_; }

private:
    std::optional<int> finger_;
    engine::anim::Handle<const engine::display::DisplayObject> object_;
};

}  // namespace game
