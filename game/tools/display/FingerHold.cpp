/*
 * Decides touch by touch whether a drag belongs to the finger that began it, from the stored
 * finger id and a handle to the touched object.
 */
#include "game/tools/display/FingerHold.h"

namespace game {

using engine::display::TouchPhase;

bool FingerHold::take(const engine::display::Touch& touch,
                      const engine::display::DisplayObject& object) {
    const bool mine = held() && finger_ == touch.id && object_.get() == &object;
    switch (touch.phase) {
        case TouchPhase::Began:
            // The holding finger may begin again on a different object; the hold then moves to
            // that object.
            if (held() && finger_ != touch.id) return false;
            finger_ = touch.id;
            object_ = &object;
            return true;
        case TouchPhase::Moved:
            return mine;
        case TouchPhase::Ended:
            if (mine) finger_.reset();
            return mine;
    }
    return false;
}

}  // namespace game
