/*
 * Works out where a display object lies: its own transform is combined with those of its ancestors
 * by walking the parent links, and bounds, sizes and point conversion are built on the result.
 * Nothing is cached here, so a read follows the current values at the cost of that walk.
 * Subclasses supply the content's rectangle and stamp. Animation code reaches the placement values
 * through accessors, which are looked up here before the base dispatcher is asked.
 */
#include "engine/display/DisplayObject.h"

#include <cmath>
#include <numbers>

#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"

namespace engine::display {

namespace {

// The typed display properties every object has; empty for any other.
anim::FloatAccessor placement(DisplayObject& object, anim::Prop prop) {
    using anim::Prop;
    struct Property {
        Prop prop;
        float (DisplayObject::*get)() const;
        void (DisplayObject::*set)(float);
    };
    // Scale reads scaleX alone but writes both axes, so an object scaled unevenly becomes even on
    // the first write.
    static constexpr Property table[] = {
        {Prop::x, &DisplayObject::x, &DisplayObject::setX},
        {Prop::y, &DisplayObject::y, &DisplayObject::setY},
        {Prop::pivotX, &DisplayObject::pivotX, &DisplayObject::setPivotX},
        {Prop::pivotY, &DisplayObject::pivotY, &DisplayObject::setPivotY},
        {Prop::scaleX, &DisplayObject::scaleX, &DisplayObject::setScaleX},
        {Prop::scaleY, &DisplayObject::scaleY, &DisplayObject::setScaleY},
        {Prop::scale, &DisplayObject::scaleX, &DisplayObject::setScale},
        {Prop::rotation, &DisplayObject::rotation, &DisplayObject::setRotation},
        {Prop::alpha, &DisplayObject::alpha, &DisplayObject::setAlpha},
        {Prop::width, &DisplayObject::width, &DisplayObject::setWidth},
        {Prop::height, &DisplayObject::height, &DisplayObject::setHeight},
    };
    // The returned functions hold a reference to the object and must not be called after it is
    // destroyed.
    for (const Property& p : table)
        if (p.prop == prop)
            return {[&object, g = p.get] { return (object.*g)(); },
                    [&object, s = p.set](float v) { (object.*s)(v); }};
    return {};
}

}  // namespace

using render::Matrix;
using render::Point;
using render::Rect;

DisplayObject::~DisplayObject() = default;

// Kept in (-pi, pi], reduced in one step however many turns it holds; a value that is not a
// finite angle (from a layout entry or skeletal data) is refused and the rotation stays.
void DisplayObject::setRotation(float radians) {
    if (!std::isfinite(radians)) return;
    constexpr double pi = std::numbers::pi;
    // The remainder lies in [-pi, pi]: 3pi/2 becomes -pi/2. Working in double keeps more precision
    // for large angles.
    double reduced = std::remainder(double(radians), 2 * pi);
    // Both ends of the range are the same angle, so -pi is moved to pi to leave one value for it.
    if (reduced <= -pi) reduced += 2 * pi;
    rotation_ = float(reduced);
}

float DisplayObject::width() const { return bounds(parent_).width; }
float DisplayObject::height() const { return bounds(parent_).height; }

void DisplayObject::setWidth(float w) {
    // Measures the content before scaling, so the result does not build on the old scale. The sign
    // is kept so that a mirrored object stays mirrored: content 50 wide at scaleX -1, set to 100,
    // gets scaleX -2. Content of no width cannot be stretched and keeps its scale.
    float unscaled = localBounds().width;
    if (unscaled != 0) scaleX_ = (scaleX_ < 0 ? -w : w) / unscaled;
}

void DisplayObject::setHeight(float h) {
    float unscaled = localBounds().height;
    if (unscaled != 0) scaleY_ = (scaleY_ < 0 ? -h : h) / unscaled;
}

DisplayObject* DisplayObject::root() {
    DisplayObject* top = this;
    while (top->parent_) top = top->parent_;
    return top;
}

// Gives nullptr while the topmost ancestor is not a Stage, as for an object off the display list.
Stage* DisplayObject::stage() { return dynamic_cast<Stage*>(root()); }

Matrix DisplayObject::transformationMatrix() const {
    return Matrix::compose(x_, y_, pivotX_, pivotY_, scaleX_, scaleY_, rotation_);
}

Matrix DisplayObject::transformationMatrixTo(const DisplayObject* space) const {
    if (space == this) return {};
    // Up from this object to the common ancestor (or the top), then down to space.
    Matrix up;
    // Each parent's transform is applied after the child's, so the order of the product matters.
    // When space is an ancestor the walk ends there, before that ancestor's own transform is
    // added.
    for (const DisplayObject* o = this; o; o = o->parent_) {
        if (o == space) return up;
        up = up.then(o->transformationMatrix());
    }
    if (!space) return up;
    Matrix spaceToTop;
    for (const DisplayObject* o = space; o; o = o->parent_)
        spaceToTop = spaceToTop.then(o->transformationMatrix());
    // Both chains run to the top, and the transforms of shared ancestors cancel out. For unscaled
    // siblings at x 10 and x 30, point 0 goes to 10 and then to 10 - 30 = -20.
    return up.then(spaceToTop.inverted());
}

Rect DisplayObject::bounds(const DisplayObject* space) const {
    Rect local = localBounds();
    Matrix m = transformationMatrixTo(space);
    // After a rotation any corner may be the outermost, so all four are mapped: a 10 by 20
    // rectangle turned a quarter gives bounds of 20 by 10.
    Point corners[4] = {m.apply({local.left(), local.top()}), m.apply({local.right(), local.top()}),
                        m.apply({local.left(), local.bottom()}),
                        m.apply({local.right(), local.bottom()})};
    float l = corners[0].x, r = l, t = corners[0].y, b = t;
    for (const Point& c : corners) {
        l = std::min(l, c.x), r = std::max(r, c.x);
        t = std::min(t, c.y), b = std::max(b, c.y);
    }
    return {l, t, r - l, b - t};
}

Point DisplayObject::localToGlobal(Point p) const {
    return transformationMatrixTo(nullptr).apply(p);
}

Point DisplayObject::globalToLocal(Point p) const {
    return transformationMatrixTo(nullptr).inverted().apply(p);
}

void DisplayObject::stampLook(LookStamp& stamp) const {
    stamp.word(visible_);
    // A hidden object stamps nothing but its flag, so changes made while it is hidden leave the
    // stamp equal.
    if (!visible_) return;
    for (float v : {x_, y_, pivotX_, pivotY_, scaleX_, scaleY_, rotation_, alpha_}) stamp.number(v);
    stamp.word(uint64_t(blendMode_));
    stampContent(stamp);
}

DisplayObject* DisplayObject::hitTest(Point local) {
    if (!visible_ || !touchable_) return nullptr;
    return localBounds().contains(local) ? this : nullptr;
}

void DisplayObject::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

std::unique_ptr<DisplayObject> DisplayObject::detach() {
    // The caller owns the result; without a parent there is nothing to hand over and it is
    // nullptr.
    return parent_ ? parent_->detachChild(this) : nullptr;
}

EventDispatcher* DisplayObject::bubbleParent() const { return parent_; }

void DisplayObject::broadcast(Event& event) {
    // With no listener for the type, the event is not dispatched and its target stays as it was.
    if (hasEventListener(event.type())) dispatchEvent(event);
}

anim::FloatAccessor DisplayObject::accessor(std::string_view name) {
    // An unknown name, or a known property outside the placement table, falls through to the base
    // class.
    if (auto prop = anim::propNamed(name))
        if (auto access = placement(*this, *prop)) return access;
    return EventDispatcher::accessor(name);
}

anim::FloatAccessor DisplayObject::accessorFor(anim::Prop prop) {
    if (auto access = placement(*this, prop)) return access;
    return EventDispatcher::accessorFor(prop);
}

}  // namespace engine::display
