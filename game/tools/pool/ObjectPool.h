#pragma once
// Reusable display objects: one pool per class for the whole run, keyed by an
// object's most derived class. A pooled kind declares its parameter struct as
// Params and starts a life in renew(const Params&).
//
// Ownership. The pool owns its free objects. getObj hands an object out as a
// unique_ptr, which the caller adds to a display: while in use the object
// belongs to whoever holds it, normally its parent. Counting an object free
// (returnObj, destroyAll) takes it out of its parent back into the pool. An
// object in use that is destroyed, say with its parent, leaves its pool; so
// does one counted free while it is held outside any display (its holder
// keeps it). Either way the pool never holds a pointer to an object it lost.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "game/tools/pool/IPoolable.h"

namespace game {

// Starts a life from its own parameter struct.
template <class T>
concept Renewable = requires(T& object, const typename T::Params& params) {
    object.renew(params);
};

// A poolable display object of a kind that can be renewed.
template <class T>
concept PooledKind = Renewable<T> && std::is_base_of_v<IPoolable, T> &&
    std::is_base_of_v<engine::display::DisplayObject, T>;

// The pool of one class.
struct PoolInfo {
    struct Item {
        IPoolable* object;
        engine::display::DisplayObject* display;                // the same object
        std::unique_ptr<engine::display::DisplayObject> owned;  // set while free
    };
    using Factory = std::function<Item()>;

    PoolInfo() = default;
    PoolInfo(const PoolInfo&) = delete;
    PoolInfo& operator=(const PoolInfo&) = delete;
    ~PoolInfo();

    std::vector<Item> items;  // the first `active` are in use, the rest free
    Factory itemClass;
    std::string className;
    std::size_t active = 0;
    bool isDynamic = true;

    std::size_t size() const { return items.size(); }
    std::optional<std::size_t> indexOf(const IPoolable* object) const;
    // Makes one new free object of the class.
    Item make();
    // Drops an object that is being destroyed.
    void forget(const IPoolable* object);
    // Brings an object counted free into the pool's hands, out of its parent
    // when it has one. False when it is gone or is held outside any display;
    // such an object no longer belongs to the pool.
    static bool takeBack(Item& item, const std::weak_ptr<const void>& alive);
};

class ObjectPool {
public:
    // The one registry, made on first access.
    static ObjectPool& instance();
    // Fails with "Trying to instantiate a Singleton!": use instance().
    ObjectPool();
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // Makes the pool of T with `size` free objects; nothing when T has one.
    template <PooledKind T>
    void registerPool(unsigned size = 1, bool isDynamic = true) {
        addPool(typeid(T), size, isDynamic, [] {
            auto object = std::make_unique<T>();
            T* raw = object.get();
            return PoolInfo::Item{raw, raw, std::move(object)};
        });
    }

    // A free object of T, renewed with `params` when `renew`; null when the
    // pool is full and not dynamic.
    template <PooledKind T>
    std::unique_ptr<T> getObj(const typename T::Params& params = {}, bool renew = true) {
        // Counted in use before renew, so that a renew reaching the pool sees it so.
        std::unique_ptr<T> object(static_cast<T*>(take(typeid(T)).release()));
        if (object && renew) object->renew(params);
        return object;
    }

    // Ends the life of an object in use and takes it back from its parent.
    // An object the pool does not hold, or holds free, is left alone.
    void returnObj(IPoolable* object);

    // Ends the life of every object of T's pool and counts them all free.
    template <class T>
    void destroyAll() {
        destroyAll(typeid(T));
    }
    void destroyAll(std::type_index type);

    // Drops every pool; objects in use stay with their holders.
    void purge();

    // The pool of a class, or nullptr.
    const PoolInfo* poolOf(std::type_index type) const;

private:
    struct Token {};
    explicit ObjectPool(Token) {}

    void addPool(std::type_index type, unsigned size, bool isDynamic, PoolInfo::Factory factory);
    // A free object of the class, counted in use; null when the pool is full and not dynamic.
    std::unique_ptr<engine::display::DisplayObject> take(std::type_index type);
    PoolInfo* find(std::type_index type);

    std::unordered_map<std::type_index, PoolInfo> pools_;
};

}  // namespace game
