/*
 * Links physics bodies to their pictures through typed entries in the body's user data. The
 * setters fill the entries, and sync() reads them after the bodies have moved: place the picture,
 * offer the body to `takeOut`, run its hook. A body without a visible picture gets neither of the
 * last two.
 */
#include "game/physics/BodyPicture.h"

#include <utility>

#include "engine/display/DisplayObject.h"
#include "engine/physics/Body.h"
#include "engine/physics/Space.h"

namespace game::bodyPicture {

using engine::display::DisplayObject;
using engine::physics::Body;

namespace {

const char* const PICTURE = "sprite";
const char* const SCALE = "scale";
const char* const HOOK = "update";

// Moves a visible picture onto its body; false when the body shows none.
bool place(const Body& body) {
    DisplayObject* shown = picture(body);
    if (!shown || !shown->visible()) return false;
    const auto at = body.position();
    shown->setPosition(float(at.x), float(at.y));
    shown->setRotation(float(body.rotation()));
    if (const auto* scale = body.userData().get<double>(SCALE)) shown->setScale(float(*scale));
    return true;
}

void runHook(const Body& body) {
    if (const auto* hook = body.userData().get<std::function<void()>>(HOOK)) (*hook)();
}

}  // namespace

DisplayObject* picture(const Body& body) {
    // The entry is read back as the exact type setPicture stored, DisplayObject*, and not as a
    // derived picture type. A stored null counts as no picture.
    auto* const* shown = body.userData().get<DisplayObject*>(PICTURE);
    return shown ? *shown : nullptr;
}

void setPicture(Body& body, DisplayObject* picture) { body.userData().set(PICTURE, picture); }

void clearPicture(Body& body) { body.userData().erase(PICTURE); }

void setScale(Body& body, double scale) { body.userData().set(SCALE, scale); }

void setHook(Body& body, std::function<void()> hook) { body.userData().set(HOOK, std::move(hook)); }

void sync(engine::physics::Space& space, const TakeOut& takeOut) {
    // A snapshot: bodies that leave the space while it runs are skipped.
    for (const auto& body : space.bodies()) {
        // The space is checked at each body's turn because an earlier hook or takeOut may have
        // removed this one.
        if (body->space() != &space || !place(*body)) continue;
        if (takeOut && takeOut(*body)) continue;
        runHook(*body);
    }
}

}  // namespace game::bodyPicture
