#pragma once
// A weak handle to an object with a life token: it gives the object while it lives and nullptr
// once it is destroyed. Delayed calls, callbacks and records hold one instead of a raw pointer.

#include <memory>

namespace engine::anim {

template <class T>
class Handle {
public:
    Handle() = default;
    // Watches `object` (null: an empty handle). Implicit, so a record's field or a call's argument
    // takes a plain pointer as it did before.
    Handle(T* object)  // NOLINT(google-explicit-constructor)
        : object_(object), alive_(object ? object->lifeToken() : std::weak_ptr<const void>()) {}

    // The object, or nullptr when there is none or it has been destroyed.
    T* get() const { return alive_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> alive_;
};

}  // namespace engine::anim
