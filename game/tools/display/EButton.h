#pragma once
// The base of everything that is pressed. It follows one touch at a time: the
// touch that pressed it, while other fingers on it change nothing. It tells
// where that touch ended, over the button (where a new touch would land on it:
// not hidden, made untouchable, covered or taken off the stage since) or
// elsewhere, with a bubbling event carrying the button, then the matching hook.

#include <optional>

#include "engine/display/Sprite.h"
#include "engine/display/TouchEvent.h"

namespace game {

class EButton : public engine::display::Sprite {
public:
    static constexpr const char* TOUCH_DOWN = "touchDown";
    static constexpr const char* TOUCH_RELEASE = "touchRelease";
    static constexpr const char* TOUCH_RELEASE_OUTSIDE = "touchReleaseOutside";

    EButton();

    // From a touch's start on the button to its end.
    bool isPressed = false;
    // The touch event of the last press.
    std::optional<engine::display::TouchEvent> lastTouchEvent;

    // Whether the button takes touches; its touch listener follows. Made inactive, it forgets
    // its press.
    void setActive(bool active);
    // Drops the touch listener and the press; the owner then destroys the button.
    virtual void dispose();

    // Each runs right after its event.
    virtual void touchDown() {}
    virtual void touchRelease() {}
    virtual void touchReleaseOutside() {}
    // A highlight switch; nothing in the base.
    virtual void pulse(bool) {}

private:
    void listen();
    void unlisten();
    void onTouch(const engine::display::TouchEvent& event);
    void press(const engine::display::TouchEvent& event);
    void release(const engine::display::Touch& touch);
    // The event of `type`, then `hook` while the button lives (a listener may destroy it).
    void notify(const char* type, void (EButton::*hook)());

    engine::display::EventDispatcher::ListenerId touchListener_ = 0;
    // The id of the touch that pressed the button.
    std::optional<int> finger_;
};

}  // namespace game
