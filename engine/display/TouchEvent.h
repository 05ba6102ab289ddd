#pragma once
// The bubbling "touch" event: the touches that belong to its target, the one
// that changed first.

#include <vector>

#include "engine/display/Event.h"
#include "engine/display/Touch.h"

namespace engine::display {

class TouchEvent : public Event {
public:
    explicit TouchEvent(std::vector<Touch> touches)
        : Event(Event::TOUCH, true), touches_(std::move(touches)) {}

    const std::vector<Touch>& touches() const { return touches_; }
    // The first touch, which handlers read.
    const Touch& touch() const { return touches_.front(); }

private:
    std::vector<Touch> touches_;
};

}  // namespace engine::display
