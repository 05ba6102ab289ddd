#pragma once
// The base of everything that is pressed. It follows the touch that began on
// it (only the first touch of each event that concerns it) and tells where
// that touch ended, over one of its images or elsewhere, with a bubbling
// event carrying the button, followed by the matching hook.

#include <optional>

#include "engine/display/Image.h"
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

    // Whether the button takes touches; its touch listener follows.
    void setActive(bool active);
    // Drops the touch listener; the owner then destroys the button.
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
    // Whether a point in the button's space lies on one of its images.
    bool isOver(engine::render::Point local) const;

    engine::display::EventDispatcher::ListenerId touchListener_ = 0;
};

}  // namespace game
