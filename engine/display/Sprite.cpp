/*
 * Keeps the child list and walks it for drawing, hit testing, bounds, look stamps and broadcasts.
 * Adding goes through insert and removing through take, which keep the list and each child's
 * parent pointer in step and send the events. Drawing walks forwards and hit testing backwards, so
 * the child drawn last is asked first. Listeners run in the middle of these operations and may
 * change the tree, which is why take and broadcast hold handles and check them before going on.
 */
#include "engine/display/Sprite.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/anim/Handle.h"
#include "engine/display/Stage.h"

namespace engine::display {

using render::Matrix;
using render::Point;
using render::Rect;

Sprite::~Sprite() {
    // Children first, so that none outlives the parent pointer it holds.
    while (!children_.empty()) children_.pop_back();
}

void Sprite::insert(std::unique_ptr<DisplayObject> child, int index) {
    if (!child) return;
    if (child->parent_) throw std::logic_error("display object already has a parent");
    // Out-of-range positions are pulled in: with 3 children, -5 inserts at the bottom and 99 on
    // top.
    index = std::clamp(index, 0, int(children_.size()));
    DisplayObject* raw = child.get();
    raw->parent_ = this;
    children_.insert(children_.begin() + index, std::move(child));
    // The parent pointer and the list are already set here, so a listener sees the child in its
    // place.
    raw->dispatchEventWith(Event::ADDED, true);
    if (stage()) {
        Event added(Event::ADDED_TO_STAGE);
        raw->broadcast(added);
    }
}

std::unique_ptr<DisplayObject> Sprite::take(int index) {
    if (index < 0 || index >= int(children_.size())) return nullptr;
    // The events go out while the child is still in the list, so its listeners can still reach the
    // parent and the stage. The handle turns empty if one of them destroys the child.
    anim::Handle<DisplayObject> raw(children_[size_t(index)].get());
    raw->dispatchEventWith(Event::REMOVED, true);
    if (raw && stage()) {
        Event removed(Event::REMOVED_FROM_STAGE);
        raw->broadcast(removed);
    }
    if (!raw) return nullptr;
    // A listener may have moved the child: look it up again.
    index = getChildIndex(raw.get());
    if (index < 0) return nullptr;
    auto child = std::move(children_[size_t(index)]);
    children_.erase(children_.begin() + index);
    child->parent_ = nullptr;
    return child;
}

// The pointer that take returns is dropped, which destroys the child. For a non-child the index is
// -1, which take ignores.
void Sprite::removeChild(DisplayObject* child) { take(getChildIndex(child)); }
void Sprite::removeChildAt(int index) { take(index); }

// Runs until the list is empty, so a child that a listener adds meanwhile is removed too.
void Sprite::removeChildren() {
    while (!children_.empty()) take(int(children_.size()) - 1);
}

std::unique_ptr<DisplayObject> Sprite::detachChild(DisplayObject* child) {
    return take(getChildIndex(child));
}

DisplayObject* Sprite::getChildAt(int index) const {
    if (index < 0 || index >= int(children_.size())) return nullptr;
    return children_[size_t(index)].get();
}

DisplayObject* Sprite::getChildByName(const std::string& name) const {
    for (const auto& c : children_)
        if (c->name() == name) return c.get();
    return nullptr;
}

int Sprite::getChildIndex(const DisplayObject* child) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return int(i);
    return -1;
}

// The index counts in the list without the child: moving A to 2 in [A, B, C] first leaves [B, C],
// then gives [B, C, A]. The parent stays the same, so no events are sent.
void Sprite::setChildIndex(DisplayObject* child, int index) {
    int from = getChildIndex(child);
    if (from < 0) return;
    auto owned = std::move(children_[size_t(from)]);
    children_.erase(children_.begin() + from);
    index = std::clamp(index, 0, int(children_.size()));
    children_.insert(children_.begin() + index, std::move(owned));
}

void Sprite::swapChildren(DisplayObject* a, DisplayObject* b) {
    int ia = getChildIndex(a), ib = getChildIndex(b);
    if (ia >= 0 && ib >= 0) std::swap(children_[size_t(ia)], children_[size_t(ib)]);
}

bool Sprite::contains(const DisplayObject* descendant) const {
    for (const DisplayObject* o = descendant; o; o = o->parent())
        if (o == this) return true;
    return false;
}

DisplayObject* Sprite::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        DisplayObject* child = it->get();
        if (!child->visible() || !child->touchable()) continue;
        // Takes the point from this sprite's space into the child's by undoing the child's own
        // transform.
        Point p = child->transformationMatrix().inverted().apply(local);
        if (DisplayObject* hit = child->hitTest(p)) return hit;
    }
    return nullptr;
}

void Sprite::render(render::Painter& painter, const Matrix& toStage, float parentAlpha) {
    renderChildren(painter, toStage, parentAlpha * alpha());
}

void Sprite::renderChildren(render::Painter& painter, const Matrix& toStage, float alpha) {
    // Index loop: a child's render may not change the list, but stay in bounds anyway.
    for (size_t i = 0; i < children_.size(); ++i) {
        DisplayObject* child = children_[i].get();
        if (!child->visible() || child->alpha() <= 0) continue;
        // The child's own alpha is not multiplied in here; it gets the parent's opacity and
        // applies its own in render.
        child->render(painter, child->transformationMatrix().then(toStage), alpha);
    }
}

Rect Sprite::localBounds() const {
    // Children without any extent (empty containers) do not widen the bounds.
    std::optional<Rect> all;
    for (const auto& child : children_) {
        Rect r = child->bounds(this);
        // Both sides must be zero to be skipped: a child 0 wide and 5 high still counts.
        if (r.width == 0 && r.height == 0) continue;
        all = all ? all->united(r) : r;
    }
    return all.value_or(Rect{0, 0, 0, 0});
}

void Sprite::stampContent(LookStamp& stamp) const {
    // The count goes in ahead of the children, so even an empty sprite adds a word to the stamp.
    stamp.word(children_.size());
    for (const auto& child : children_) child->stampLook(stamp);
}

void Sprite::broadcast(Event& event) {
    // Listeners called by the base broadcast may destroy this sprite, after which children_ must
    // not be touched.
    anim::Handle<Sprite> self(this);
    DisplayObject::broadcast(event);
    if (!self) return;
    // A snapshot of handles: listeners may add, remove or destroy children.
    std::vector<anim::Handle<DisplayObject>> snapshot;
    for (const auto& c : children_) snapshot.emplace_back(c.get());
    for (const auto& child : snapshot)
        if (child) child->broadcast(event);
}

}  // namespace engine::display
