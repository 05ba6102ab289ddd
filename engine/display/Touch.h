#pragma once
// One finger (or the mouse) on the stage, in stage coordinates.

#include <memory>

#include "engine/anim/Handle.h"
#include "engine/render/Point.h"

namespace engine::display {

class DisplayObject;

enum class TouchPhase { Began, Moved, Ended };

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    float globalX = 0, globalY = 0;
    float previousGlobalX = 0, previousGlobalY = 0;
    // The object the touch began on; it keeps the touch until the touch ends.
    DisplayObject* target = nullptr;
    // At the end: the object a new touch at the end point would land on, so whether the end lies
    // over the target where it stands now (hidden, untouchable, covered or off the stage, it
    // does not). Empty for a touch that ended because input stopped or its end was lost.
    anim::Handle<DisplayObject> over = {};

    // The touch position in the coordinate space of `space`.
    render::Point location(const DisplayObject& space) const;
    render::Point previousLocation(const DisplayObject& space) const;
};

}  // namespace engine::display
