#pragma once
// Turns one root's pointers into press, move, release, release-outside and
// click events. A pointer stays with the root it went down on until it goes up;
// objects it went down on that die or leave the root get nothing more.

#include <map>
#include <memory>

#include "engine/anim/Handle.h"
#include "engine/display/DisplayObject.h"
#include "engine/render/Point.h"

namespace engine::overlay {

class PointerInput {
public:
    // True when something below `root` (not the root itself) is hit-testable at
    // `point`, given in the root's parent space (the window for a stage).
    static bool hits(display::DisplayObject& root, render::Point point);

    // The pointer went down: "press" goes to the object under it, or to the root.
    void press(int id, display::DisplayObject& root, render::Point point);
    // False when the pointer is not one that went down through press().
    bool move(int id, render::Point point);
    // "release" goes to the object under the pointer (or the root); then the
    // object it went down on gets "click" when that object is or holds the
    // release target, else "releaseOutside".
    bool release(int id, render::Point point);
    // Forgets a pointer whose "up" was lost: its object gets "releaseOutside".
    void cancel(int id, render::Point point);

    bool follows(int id) const { return pressed_.count(id) != 0; }

private:
    struct Pressed {
        anim::Handle<display::DisplayObject> root;
        anim::Handle<display::DisplayObject> target;
    };
    // The object under a point, or the root when nothing below it is.
    static display::DisplayObject& targetAt(display::DisplayObject& root, render::Point point);
    static bool within(const display::DisplayObject* object, const display::DisplayObject* holder);

    std::map<int, Pressed> pressed_;
};

}  // namespace engine::overlay
