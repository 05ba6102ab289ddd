#pragma once
// A link widget of the more-apps page whose touches a scrolling drag can take
// away and give back.

namespace game {

class IClickable {
public:
    virtual ~IClickable() = default;
    // Drops the pressed look and takes no pointer input.
    virtual void killTouchEvent() = 0;
    // Takes pointer input again.
    virtual void enableTouchEvent() = 0;
};

}  // namespace game
