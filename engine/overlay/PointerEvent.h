#pragma once
// The overlay's pointer event: press, release, release outside, click and
// move, all bubbling, with the pointer's id and its position on the stage.

#include "engine/display/DisplayObject.h"
#include "engine/display/Event.h"
#include "engine/render/Point.h"

namespace engine::overlay {

class PointerEvent : public display::Event {
public:
    // A pointer went down on the target.
    static constexpr const char* PRESS = "press";
    // A pointer went up over the target.
    static constexpr const char* RELEASE = "release";
    // A pointer that went down on the target went up elsewhere.
    static constexpr const char* RELEASE_OUTSIDE = "releaseOutside";
    // A pointer went down on the target and up over it (or over something inside it).
    static constexpr const char* CLICK = "click";
    // A pointer that is down moved over the target.
    static constexpr const char* MOVE = "move";

    PointerEvent(const char* type, int pointerId, render::Point stagePoint)
        : Event(type, true), pointerId_(pointerId), stagePoint_(stagePoint) {}

    int pointerId() const { return pointerId_; }
    float stageX() const { return stagePoint_.x; }
    float stageY() const { return stagePoint_.y; }
    // The pointer's position in the coordinate space of `space`.
    render::Point location(const display::DisplayObject& space) const {
        return space.globalToLocal(stagePoint_);
    }

private:
    int pointerId_;
    render::Point stagePoint_;
};

}  // namespace engine::overlay
