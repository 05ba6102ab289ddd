#pragma once
// Which garage choices are still locked and which were unlocked in a level and not yet used in
// the garage, kept in the "map_state" store across runs; it also finds the add-on item kind of an
// item key and collects a level pickup.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::physics {
class Body;
}
namespace engine::store {
class Store;
}

namespace game {

struct ItemKind;

class LockedItemsMgr {
public:
    static constexpr const char* LOCKED_KEY = "lockedItems";
    static constexpr const char* NEW_KEY = "newUnlocked";

    // The keys that are locked at the first start, in their stored order.
    static const std::vector<std::string>& defaultLocked();

    // Takes the stored locked list, or the default one when the store holds no list of keys,
    // stores it and writes the store. The root calls it once, before any screen exists.
    void init(engine::store::Store& store);

    bool isLocked(const std::string& key) const;
    // Unlocked in a level and not yet used in the garage.
    bool isNewUnlocked(const std::string& key) const;
    // A garage table uses a newly unlocked choice for the first time: it is no longer new.
    void newUsed(const std::string& key);
    // Told of every unlock, after it is stored (the garage sets it, to show the choice).
    std::function<void(const std::string& key)> onUnlock;

    // A locked key becomes unlocked and new, and `onUnlock` hears of it; any other key changes
    // nothing and tells nobody.
    void unlockItem(const std::string& key);
    // The car touched a pickup's sensor: its key is unlocked, its picture plays the collected
    // animation and the sensor leaves the level for good.
    void collect(engine::physics::Body& body);
    // The add-on item kind of an item key ("flag01", "item_kaminas4"); nullptr for any other key.
    static const ItemKind* getClassByType(const std::string& key);

private:
    void save(const char* key, const std::vector<std::string>& list);

    engine::store::Store* store_ = nullptr;
    std::vector<std::string> locked_;
    // Absent until the first unlock.
    std::optional<std::vector<std::string>> newUnlocked_;
};

}  // namespace game
