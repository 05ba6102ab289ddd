#pragma once
// One finger (or the mouse) on the stage, in stage coordinates.

#include <memory>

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

    // The touch position in the coordinate space of `space`.
    render::Point location(const DisplayObject& space) const;
    render::Point previousLocation(const DisplayObject& space) const;
};

}  // namespace engine::display
