#include "game/tools/display/EButton.h"

#include <algorithm>

#include "engine/anim/Handle.h"

namespace game {

using engine::display::DisplayObject;
using engine::display::Event;
using engine::display::Image;
using engine::display::Sprite;
using engine::display::TouchEvent;
using engine::display::TouchPhase;

namespace {

bool onImage(const Sprite& holder, const DisplayObject& space, engine::render::Point p) {
    for (int i = 0; i < holder.numChildren(); ++i) {
        const DisplayObject* child = holder.getChildAt(i);
        if (auto* image = dynamic_cast<const Image*>(child)) {
            if (image->bounds(&space).contains(p)) return true;
        } else if (auto* sprite = dynamic_cast<const Sprite*>(child)) {
            if (onImage(*sprite, space, p)) return true;
        }
    }
    return false;
}

}  // namespace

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
}

bool EButton::isOver(engine::render::Point local) const { return onImage(*this, *this, local); }

void EButton::onTouch(const TouchEvent& event) {
    const auto& touches = event.touches();
    auto touch = std::find_if(touches.begin(), touches.end(),
                              [this](const auto& t) { return contains(t.target); });
    if (touch == touches.end()) return;
    // A listener may destroy the button: the hook runs only while it lives.
    engine::anim::Handle<EButton> self(this);
    auto notify = [&](const char* type, void (EButton::*hook)()) {
        dispatchEventWith(type, true, this);
        if (self) (self.get()->*hook)();
    };
    switch (touch->phase) {
        case TouchPhase::Began:
            lastTouchEvent = event;
            isPressed = true;
            notify(TOUCH_DOWN, &EButton::touchDown);
            break;
        case TouchPhase::Ended:
            isPressed = false;
            if (isOver(touch->location(*this)))
                notify(TOUCH_RELEASE, &EButton::touchRelease);
            else
                notify(TOUCH_RELEASE_OUTSIDE, &EButton::touchReleaseOutside);
            break;
        default:
            break;
    }
}

}  // namespace game
