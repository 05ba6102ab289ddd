/*
 * Follows each pressed pointer by its id until release or cancel, and sends its events to display
 * objects. press() records the root and the object hit in pressed_; move() and release() look the
 * id up there and hit-test again under that same root. Both objects are held through handles and
 * tested before use, since either may be gone by the next call.
 */
#include "engine/overlay/detail/PointerInput.h"

#include "engine/display/Sprite.h"
#include "engine/overlay/PointerEvent.h"

namespace engine::overlay {

using display::DisplayObject;
using render::Point;

namespace {

DisplayObject* hitBelow(DisplayObject& root, Point point) {
    // hitTest() takes a point in the root's own space: for a root moved by (10, 0), the point (15,
    // 5) becomes (5, 5).
    Point local = root.transformationMatrix().inverted().apply(point);
    return root.hitTest(local);
}

void send(DisplayObject& target, const char* type, int id, Point point) {
    PointerEvent event(type, id, point);
    target.dispatchEvent(event);
}

}  // namespace

bool PointerInput::hits(DisplayObject& root, Point point) {
    DisplayObject* hit = hitBelow(root, point);
    return hit && hit != &root;
}

DisplayObject& PointerInput::targetAt(DisplayObject& root, Point point) {
    DisplayObject* hit = hitBelow(root, point);
    return hit ? *hit : root;
}

bool PointerInput::within(const DisplayObject* object, const DisplayObject* holder) {
    for (const DisplayObject* o = object; o; o = o->parent())
        if (o == holder) return true;
    return false;
}

void PointerInput::press(int id, DisplayObject& root, Point point) {
    DisplayObject& target = targetAt(root, point);
    // Stored before the event goes out, so a listener of "press" already finds follows(id) true.
    pressed_[id] = {&root, &target};
    send(target, PointerEvent::PRESS, id, point);
}

bool PointerInput::move(int id, Point point) {
    auto it = pressed_.find(id);
    if (it == pressed_.end()) return false;
    if (!it->second.root) return true;
    send(targetAt(*it->second.root, point), PointerEvent::MOVE, id, point);
    return true;
}

bool PointerInput::release(int id, Point point) {
    auto it = pressed_.find(id);
    if (it == pressed_.end()) return false;
    Pressed down = it->second;
    // Erased before any event is sent, so listeners see the pointer as up and a new press with
    // this id is not lost.
    pressed_.erase(it);
    if (!down.root) return true;
    anim::Handle<DisplayObject> over(&targetAt(*down.root, point));
    send(*over, PointerEvent::RELEASE, id, point);
    // Listeners of "release" may have destroyed or moved either object.
    if (!down.root || !down.target) return true;
    if (!within(down.target.get(), down.root.get())) return true;
    // Pressing a button and releasing over a label inside it gives CLICK; releasing over the
    // button's parent gives RELEASE_OUTSIDE.
    bool inside = over && within(over.get(), down.target.get());
    send(*down.target, inside ? PointerEvent::CLICK : PointerEvent::RELEASE_OUTSIDE, id, point);
    return true;
}

void PointerInput::cancel(int id, Point point) {
    auto it = pressed_.find(id);
    if (it == pressed_.end()) return;
    Pressed down = it->second;
    pressed_.erase(it);
    if (!down.root || !down.target) return;
    if (within(down.target.get(), down.root.get()))
        send(*down.target, PointerEvent::RELEASE_OUTSIDE, id, point);
}

}  // namespace engine::overlay
