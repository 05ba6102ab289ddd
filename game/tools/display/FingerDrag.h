#pragma once
// A drag by the finger, attached to each display object it moves (the garage's choices): of the
// touches on an object it keeps those that its finger hold gives the drag (FingerHold) and hands
// them to the grab, follow and drop steps by phase. One drag serves many objects: either one of
// them is dragged at a time, or each by a finger of its own.

#include <functional>
#include <memory>

#include "engine/display/Event.h"
#include "engine/display/TouchEvent.h"
#include "game/tools/display/FingerHold.h"

namespace game {

template <class T>
class FingerDrag {
public:
    using Step = std::function<void(T& object, const engine::display::Touch& touch)>;
    struct Steps {
        // Runs first at every touch on an object, the drag's or not; a touch it refuses is left
        // alone, the hold does not see it. Absent: every touch may drag.
        std::function<bool(T& object)> touched = nullptr;
        Step grab = nullptr, follow = nullptr, drop = nullptr;
    };
    enum Holds { ONE_AT_A_TIME, ONE_PER_OBJECT };

    explicit FingerDrag(Steps steps, Holds holds = ONE_AT_A_TIME)
        : drag_(std::make_shared<Drag>(Drag{std::move(steps), {}})), holds_(holds) {}

    // Makes the touches on `object` drive the drag: a listener the object keeps, which does
    // nothing once the drag is gone.
    void attach(T& object) const {
        auto own = holds_ == ONE_PER_OBJECT ? std::make_shared<FingerHold>() : nullptr;
        object.addEventListener(
            engine::display::Event::TOUCH,
            [drag = std::weak_ptr<Drag>(drag_), own, &object](engine::display::Event& event) {
                const std::shared_ptr<Drag> live = drag.lock();
                if (!live) return;
                const auto& touch = static_cast<const engine::display::TouchEvent&>(event).touch();
                live->touch(own ? *own : live->hold, object, touch);
            });
    }

private:
    struct Drag {
        Steps steps;
        // The hold of every object, one at a time.
        FingerHold hold;

        void touch(FingerHold& by, T& object, const engine::display::Touch& touch) const {
            if (steps.touched && !steps.touched(object)) return;
            if (!by.take(touch, object)) return;
            switch (touch.phase) {
                case engine::display::TouchPhase::Began:
                    return steps.grab(object, touch);
                case engine::display::TouchPhase::Moved:
                    return steps.follow(object, touch);
                case engine::display::TouchPhase::Ended:
                    return steps.drop(object, touch);
            }
        }
    };

    std::shared_ptr<Drag> drag_;
    Holds holds_;
};

}  // namespace game
