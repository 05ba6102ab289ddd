#pragma once
// Keeps a display object alive while it is off the display list, and hands it
// to a parent while it is on: screens and covers that come and go keep their
// state for the whole run.

#include <memory>

#include "engine/anim/Handle.h"
#include "engine/display/Sprite.h"

namespace engine::display {

template <class T>
class Keeper {
public:
    Keeper() = default;
    explicit Keeper(std::unique_ptr<T> object) { reset(std::move(object)); }

    void reset(std::unique_ptr<T> object) {
        object_ = object.get();
        held_ = std::move(object);
    }

    // The object, or nullptr when there is none or its parent destroyed it.
    T* get() const { return object_.get(); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool onDisplay() const { return get() && get()->parent(); }

    // Puts the object on top of `parent` (or at `index`), taking it from
    // wherever it was.
    T* addTo(Sprite& parent, int index = -1) {
        T* object = get();
        if (!object) return nullptr;
        std::unique_ptr<T> owned = take();
        if (index < 0) return parent.addChild(std::move(owned));
        return parent.addChildAt(std::move(owned), index);
    }

    // Takes the object off its parent; the keeper holds it again.
    void remove() {
        if (onDisplay()) held_ = take();
    }

private:
    std::unique_ptr<T> take() {
        if (held_) return std::move(held_);
        return get()->parent()->detachAs(get());
    }

    std::unique_ptr<T> held_;
    engine::anim::Handle<T> object_;
};

}  // namespace engine::display
