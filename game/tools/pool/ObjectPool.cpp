/*
 * Keeps one list per class, split by `active`: items below that index are in use and own nothing,
 * the rest are free and owned. take hands out the item at the border and moves the border up.
 * returnObj and destroyAll pull items out of the list, end their lives and put back those that
 * takeBack recovers. Ending a life can destroy objects or reach the pool again, so life tokens are
 * taken beforehand and the list is kept consistent before destroy() runs.
 */
#include "game/tools/pool/ObjectPool.h"

#include <cxxabi.h>

#include <cstdlib>
#include <iterator>
#include <stdexcept>

#include "engine/display/Sprite.h"
#include "game/log.h"

namespace game {

using engine::display::DisplayObject;
using Item = PoolInfo::Item;
using LifeToken = std::weak_ptr<const void>;

namespace {

std::string className(std::type_index type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // When demangling fails, the raw type name serves instead; the demangled buffer comes from
    // malloc, hence the free below.
    std::string text = status == 0 && name ? name : type.name();
    std::free(name);
    return text;
}

}  // namespace

PoolInfo::~PoolInfo() {
    // Objects in use can outlive the pool, and without this their destructors would call forget on
    // a pool that is gone.
    for (Item& item : items) item.object->pool_ = nullptr;
}

std::optional<std::size_t> PoolInfo::indexOf(const IPoolable* object) const {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].object == object) return i;
    return std::nullopt;
}

Item PoolInfo::make() {
    Item item = itemClass();
    // The back pointer stays valid because unordered_map does not move its elements, even when it
    // rehashes.
    item.object->pool_ = this;
    return item;
}

void PoolInfo::forget(const IPoolable* object) {
    auto at = indexOf(object);
    if (!at) return;
    (void)items[*at].owned.release();  // the object is being destroyed already
    items.erase(items.begin() + std::ptrdiff_t(*at));
    // Losing an object in use moves the border down: with active 3, erasing index 1 leaves indices
    // 0 and 1 in use. Losing a free one leaves the border alone.
    if (*at < active) --active;
}

bool PoolInfo::takeBack(Item& item, const std::weak_ptr<const void>& alive) {
    // Checked first, because the item's raw pointers dangle once the object is gone.
    if (alive.expired()) return false;
    if (!item.owned) {
        if (auto* parent = item.display->parent()) item.owned = parent->detachChild(item.display);
    }
    if (item.owned) return true;
    // Still alive but without a parent: its holder owns it, so only the link to the pool is cut.
    if (!alive.expired()) item.object->pool_ = nullptr;
    return false;
}

ObjectPool& ObjectPool::instance() {
    static ObjectPool pool{Token{}};
    return pool;
}

ObjectPool::ObjectPool() { throw std::logic_error("Trying to instantiate a Singleton!"); }

PoolInfo* ObjectPool::find(std::type_index type) {
    auto it = pools_.find(type);
    return it == pools_.end() ? nullptr : &it->second;
}

const PoolInfo* ObjectPool::poolOf(std::type_index type) const {
    auto it = pools_.find(type);
    return it == pools_.end() ? nullptr : &it->second;
}

void ObjectPool::addPool(std::type_index type, unsigned size, bool isDynamic,
                         PoolInfo::Factory factory) {
    auto [it, made] = pools_.try_emplace(type);
    if (!made) return;
    PoolInfo& pool = it->second;
    pool.itemClass = std::move(factory);
    pool.className = className(type);
    pool.isDynamic = isDynamic;
    pool.items.reserve(size);
    for (unsigned i = 0; i < size; ++i) pool.items.push_back(pool.make());
}

std::unique_ptr<DisplayObject> ObjectPool::take(std::type_index type) {
    PoolInfo* pool = find(type);
    if (!pool)
        throw std::logic_error("Can't get an object from a pool that hasn't been registered!");
    if (pool->active == pool->size()) {
        if (!pool->isDynamic) return nullptr;
        pool->items.push_back(pool->make());
    }
    // The item stays listed with an empty `owned`. With 3 items and active 1, index 1 is handed
    // out and active becomes 2.
    return std::move(pool->items[pool->active++].owned);
}

void ObjectPool::returnObj(IPoolable* object) {
    if (!object) return;
    PoolInfo* pool = find(typeid(*object));
    if (!pool)
        throw std::logic_error("Can't return an object from a pool that hasn't been registered!");
    auto at = pool->indexOf(object);
    // An index at or past `active` means the object is free already, so a second return changes
    // nothing.
    if (!at || *at >= pool->active) return;
    // Out of the list while it ends, so that its own return during destroy() is a no-op.
    Item item = std::move(pool->items[*at]);
    pool->items.erase(pool->items.begin() + std::ptrdiff_t(*at));
    --pool->active;
    // Taken before destroy(), which may delete the object; afterwards the token tells whether
    // item.display can still be read.
    LifeToken alive = item.display->lifeToken();
    object->destroy();
    // Appending puts the item on the free side, behind the objects that were free before it.
    if (PoolInfo::takeBack(item, alive)) pool->items.push_back(std::move(item));
}

void ObjectPool::destroyAll(std::type_index type) {
    PoolInfo* pool = find(type);
    if (!pool) throw std::logic_error(className(type) + " hasn't been registered!");
    // The objects in use leave the list while they end (their returns change
    // nothing) and come back, in their order, as the first free ones.
    auto inUseEnd = pool->items.begin() + std::ptrdiff_t(pool->active);
    std::vector<Item> inUse(std::make_move_iterator(pool->items.begin()),
                            std::make_move_iterator(inUseEnd));
    pool->items.erase(pool->items.begin(), inUseEnd);
    const std::size_t oldActive = pool->active;
    // The items in use have been moved out, so everything left in the list is free.
    pool->active = 0;

    std::vector<LifeToken> alive;
    for (const Item& item : inUse) alive.push_back(item.display->lifeToken());
    int ended = 0;
    auto end = [&ended](IPoolable* object) {
        if (!object->destroyed()) ++ended;
        object->destroy();
    };
    // Ending one object may destroy a later one, so each token is checked just before its object
    // is used.
    for (std::size_t i = 0; i < inUse.size(); ++i)
        if (!alive[i].expired()) end(inUse[i].object);
    // Goes by index and reads the size afresh, since a destroy() may change the list.
    for (std::size_t i = 0; i < pool->items.size(); ++i) end(pool->items[i].object);

    std::vector<Item> back;
    for (std::size_t i = 0; i < inUse.size(); ++i)
        if (PoolInfo::takeBack(inUse[i], alive[i])) back.push_back(std::move(inUse[i]));
    // Inserted at `active` rather than at 0, because objects taken while the others were ending
    // must stay in front of the free ones.
    pool->items.insert(pool->items.begin() + std::ptrdiff_t(pool->active),
                       std::make_move_iterator(back.begin()), std::make_move_iterator(back.end()));
    trace("Destroyed: " + pool->className + " " + std::to_string(ended) + " " +
          std::to_string(oldActive));
}

void ObjectPool::purge() { pools_.clear(); }

}  // namespace game
