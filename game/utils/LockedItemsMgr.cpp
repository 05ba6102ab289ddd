/*
 * Holds the locked keys and the newly unlocked ones in memory and writes each change through to
 * the store, while queries read memory only. A key moves from the locked list to the new list when
 * its pickup is collected, and leaves the new list at its first use in the garage. init must come
 * before any change, because the store pointer is null until then.
 */
#include "game/utils/LockedItemsMgr.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/physics/Body.h"
#include "engine/store/Store.h"
#include "game/garage/items/ItemKind.h"
#include "game/physics/BodyPicture.h"
#include "game/utils/GiftsManager.h"
#include "game/view/PickUpItem.h"

namespace game {

namespace {

using KeyList = std::vector<std::string>;

// The stored value as a list of keys; anything but a list of strings counts as absent.
std::optional<KeyList> keyList(const std::optional<nlohmann::json>& stored) {
    if (!stored || !stored->is_array()) return std::nullopt;
    KeyList keys;
    for (const auto& key : *stored) {
        // One entry of another type rejects the whole list, so a damaged locked list falls back to
        // the defaults instead of being kept in part.
        if (!key.is_string()) return std::nullopt;
        keys.push_back(key.get<std::string>());
    }
    return keys;
}

bool holds(const KeyList& list, const std::string& key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

}  // namespace

const KeyList& LockedItemsMgr::defaultLocked() {
    static const KeyList keys = {
        "wheel2",        "wheel4",        "wheel9",       "wheel11",       "wheel12",
        "wheel13",       "spr2",          "spr3",         "spr4",          "spr6",
        "stick07",       "stick08",       "stick09",      "stick05",       "stick12",
        "stick13",       "stick26",       "stick27",      "stick28",       "item_raketa6",
        "item_raketa7",  "item_raketa8",  "item_raketa9", "item_raketa10", "garsas6",
        "garsas7",       "garsas5",       "garsas10",     "garsas9",       "flag02",
        "flag04",        "flag08",        "flag10",       "flag12",        "item_kaminas5",
        "item_kaminas6", "item_kaminas7", "item_kaminas8"};
    return keys;
}

void LockedItemsMgr::init(engine::store::Store& store) {
    store_ = &store;
    // An empty stored array is still a valid list, so a player who has unlocked everything does
    // not get the defaults back.
    locked_ = keyList(store.get(LOCKED_KEY)).value_or(defaultLocked());
    newUnlocked_ = keyList(store.get(NEW_KEY));
    save(LOCKED_KEY, locked_);
}

bool LockedItemsMgr::isLocked(const std::string& key) const { return holds(locked_, key); }

bool LockedItemsMgr::isNewUnlocked(const std::string& key) const {
    return newUnlocked_ && holds(*newUnlocked_, key);
}

void LockedItemsMgr::newUsed(const std::string& key) {
    // Passing this check also proves that the list exists and holds the key, so the erase below
    // gets a valid position.
    if (!isNewUnlocked(key)) return;
    newUnlocked_->erase(std::find(newUnlocked_->begin(), newUnlocked_->end(), key));
    save(NEW_KEY, *newUnlocked_);
}

void LockedItemsMgr::unlockItem(const std::string& key) {
    auto at = std::find(locked_.begin(), locked_.end(), key);
    // A key that is not locked ends here, so collecting it twice neither repeats it in the new
    // list nor calls `onUnlock` again.
    if (at == locked_.end()) return;
    locked_.erase(at);
    // Set without a flush, because the save below flushes once both lists are in the store.
    store_->set(LOCKED_KEY, locked_);
    if (!newUnlocked_) newUnlocked_.emplace();
    newUnlocked_->push_back(key);
    save(NEW_KEY, *newUnlocked_);
    if (onUnlock) onUnlock(key);
}

void LockedItemsMgr::collect(engine::physics::Body& body) {
    auto* pickup = dynamic_cast<PickUpItem*>(bodyPicture::picture(body));
    if (!pickup) return;
    // An already unlocked key changes nothing here, yet the pickup is still stopped and taken out.
    unlockItem(pickup->type);
    pickup->stop();
    GiftsManager::takeOut(body);
}

const ItemKind* LockedItemsMgr::getClassByType(const std::string& key) {
    return ItemKind::ofKey(key);
}

// A failed flush keeps the change in the store for the next one; the lists in memory keep it too.
void LockedItemsMgr::save(const char* key, const KeyList& list) {
    store_->set(key, list);
    store_->flush();
}

}  // namespace game
