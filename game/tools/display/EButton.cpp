/*
 * Turns touches into press and release notices. The touch listener hands its events to onTouch,
 * which lets one finger at a time press and then waits for that same finger to end; notify sends
 * the event and runs the hook.
 */
#include "game/tools/display/EButton.h"

#include "engine/anim/Handle.h"

namespace game {

using engine::display::Event;
using engine::display::Touch;
using engine::display::TouchEvent;
using engine::display::TouchPhase;

EButton::EButton() { listen(); }

void EButton::listen() {
    if (touchListener_) return;
    touchListener_ = addEventListener(
        Event::TOUCH, [this](Event& event) { onTouch(static_cast<const TouchEvent&>(event)); });
}

void EButton::setActive(bool active) {
    setTouchable(active);
    if (active)
        listen();
    else
        unlisten();
}

void EButton::dispose() { unlisten(); }

void EButton::unlisten() {
    if (touchListener_) removeEventListener(touchListener_);
    touchListener_ = 0;
    // Dropping the listener during a press ends the press without a release event or hook.
    finger_.reset();
    isPressed = false;
}

void EButton::onTouch(const TouchEvent& event) {
    const Touch& touch = event.touch();
    // An empty finger_ equals no id. With finger 1 pressing, the start and end of finger 2 are
    // ignored.
    if (touch.phase == TouchPhase::Began && !finger_)
        press(event);
    else if (touch.phase == TouchPhase::Ended && finger_ == touch.id)
        release(touch);
}

void EButton::press(const TouchEvent& event) {
    finger_ = event.touch().id;
    lastTouchEvent = event;
    isPressed = true;
    notify(TOUCH_DOWN, &EButton::touchDown);
}

void EButton::release(const Touch& touch) {
    finger_.reset();
    // Cleared before notify, so listeners already see the button as released.
    isPressed = false;
    if (touch.over && contains(touch.over.get()))
        notify(TOUCH_RELEASE, &EButton::touchRelease);
    else
        notify(TOUCH_RELEASE_OUTSIDE, &EButton::touchReleaseOutside);
}

void EButton::notify(const char* type, void (EButton::*hook)()) {
    engine::anim::Handle<EButton> self(this);
    dispatchEventWith(type, true, this);
    if (self) (self.get()->*hook)();
}

}  // namespace game
