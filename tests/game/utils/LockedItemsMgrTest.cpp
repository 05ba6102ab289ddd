// The unlock bookkeeping over a store of its own: what a start takes from the stored lists, good
// and malformed, what unlocks and first uses store, and that a second start reads it all back.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/Store.h"
#include "game/utils/LockedItemsMgr.h"
#include "tests/store/TempDir.h"

using game::LockedItemsMgr;
using nlohmann::json;

namespace {

// Both keys come from the class itself, so the tests seed and read exactly the entries it uses.
constexpr const char* LOCKED = LockedItemsMgr::LOCKED_KEY;
constexpr const char* NEW = LockedItemsMgr::NEW_KEY;

// What a first start locks, in this order.
const std::vector<std::string> DEFAULT_LOCKED = {
    "wheel2",        "wheel4",        "wheel9",       "wheel11",       "wheel12",
    "wheel13",       "spr2",          "spr3",         "spr4",          "spr6",
    "stick07",       "stick08",       "stick09",      "stick05",       "stick12",
    "stick13",       "stick26",       "stick27",      "stick28",       "item_raketa6",
    "item_raketa7",  "item_raketa8",  "item_raketa9", "item_raketa10", "garsas6",
    "garsas7",       "garsas5",       "garsas10",     "garsas9",       "flag02",
    "flag04",        "flag08",        "flag10",       "flag12",        "item_kaminas5",
    "item_kaminas6", "item_kaminas7", "item_kaminas8"};

// The default list without the given keys, in its order.
json defaultsWithout(const std::vector<std::string>& gone) {
    // Starts as an explicit empty list because a default json is null, which would not compare
    // equal to a stored [].
    json keys = json::array();
    for (const auto& key : DEFAULT_LOCKED)
        if (std::find(gone.begin(), gone.end(), key) == gone.end()) keys.push_back(key);
    return keys;
}

// Whether a stored value is a list that holds the key.
bool holds(const json& list, const std::string& key) {
    // The list check matters because iterating a bare JSON string yields the string itself:
    // without it, a stored "wheel2" would count as holding wheel2.
    return list.is_array() && std::find(list.begin(), list.end(), key) != list.end();
}

class Unlocks : public ::testing::Test {
protected:
    // A start over what the store holds, after writing the given values.
    LockedItemsMgr& start(const std::optional<json>& locked = {},
                          const std::optional<json>& fresh = {}) {
        store = std::make_unique<engine::store::Store>("map_state", dir->path());
        // Seeds go in before init reads the store. An empty optional leaves the key absent, while
        // json(nullptr) passes a JSON null to set, so the two are separate cases.
        if (locked) store->set(LOCKED, *locked);
        if (fresh) store->set(NEW, *fresh);
        manager = std::make_unique<LockedItemsMgr>();
        manager->init(*store);
        // The reference lasts until the next start or newDevice, which destroys this manager.
        return *manager;
    }
    // What a fresh connection reads from the file.
    std::optional<json> onDisk(const char* key) const {
        // An absent key comes back as nullopt, which is how a case shows that a list was not
        // written at all.
        return engine::store::Store("map_state", dir->path()).get(key);
    }
    // A device that never ran the game.
    void newDevice() {
        // Released from the user down to what it uses: the manager was initialised with the store,
        // and the store was opened on the directory's path.
        manager.reset();
        store.reset();
        dir = std::make_unique<TempDir>();
    }

    // Declared in this order so that destruction runs in reverse: manager, then store, then
    // directory.
    std::unique_ptr<TempDir> dir = std::make_unique<TempDir>();
    std::unique_ptr<engine::store::Store> store;
    std::unique_ptr<LockedItemsMgr> manager;
};

TEST_F(Unlocks, StoresWhatStartsUnlocksAndFirstUsesLeaveAndReadsItBackAtTheNextStart) {
    struct Case {
        const char* name;
        std::optional<json> locked, fresh;  // stored before the start
        std::function<void(LockedItemsMgr&)> act;
        json lockedAfter;
        std::optional<json> freshAfter;
    };
    const auto none = [](LockedItemsMgr&) {};
    // Braces build lists and parentheses bare values: json{"wheel4"} is a list of one string,
    // json("wheel2") just a string. The list of one object is parsed from text, since nested
    // braces around a string pair would be read as an object.
    const Case cases[] = {
        {"first start", {}, {}, none, defaultsWithout({}), std::nullopt},
        {"null list", json(nullptr), {}, none, defaultsWithout({}), std::nullopt},
        {"empty list kept", json::array(), {}, none, json::array(), std::nullopt},
        {"stored list kept as it is",
         json{"stick05", "x"},
         {},
         none,
         json{"stick05", "x"},
         std::nullopt},
        {"not a list", json("wheel2"), json("wheel2"), none, defaultsWithout({}), json("wheel2")},
        {"not all strings", json{"wheel2", 4}, json::parse(R"([{"k": "wheel2"}])"), none,
         defaultsWithout({}), json::parse(R"([{"k": "wheel2"}])")},
        {"unlocks in their order",
         {},
         {},
         [](LockedItemsMgr& m) {
             // New keys are kept in unlock order, not default order: garsas9 stays ahead of
             // wheel2, although the default list has it far behind. The locked list drops from 38
             // keys to 35.
             for (const char* key : {"garsas9", "wheel2", "stick27"}) m.unlockItem(key);
         },
         defaultsWithout({"garsas9", "wheel2", "stick27"}),
         json{"garsas9", "wheel2", "stick27"}},
        {"a first use keeps the others' order",
         {},
         {},
         [](LockedItemsMgr& m) {
             for (const char* key : {"spr2", "flag04", "wheel11"}) m.unlockItem(key);
             // The new list goes from spr2, flag04, wheel11 to spr2, wheel11. The used key leaves
             // it without returning to the locked list.
             m.newUsed("flag04");
         },
         defaultsWithout({"spr2", "flag04", "wheel11"}),
         json{"spr2", "wheel11"}},
        {"a malformed new list is replaced at the first unlock",
         {},
         json{1, 2},
         [](LockedItemsMgr& m) { m.unlockItem("spr6"); },
         defaultsWithout({"spr6"}),
         json{"spr6"}},
        {"the last locked key", json{"wheel4"}, json{"spr3"},
         [](LockedItemsMgr& m) { m.unlockItem("wheel4"); }, json::array(), json{"spr3", "wheel4"}},
    };
    // Checked first and fatally, because the expected lists below are built from this copy of the
    // defaults.
    ASSERT_EQ(LockedItemsMgr::defaultLocked(), DEFAULT_LOCKED);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a new directory, a case that seeds nothing would start from the lists of the
        // case before.
        newDevice();
        c.act(start(c.locked, c.fresh));
        EXPECT_EQ(onDisk(LOCKED), c.lockedAfter);
        EXPECT_EQ(onDisk(NEW), c.freshAfter);
        // The next start reads the same state back.
        LockedItemsMgr& next = start();
        for (const auto& key : DEFAULT_LOCKED) {
            SCOPED_TRACE(key);
            EXPECT_EQ(next.isLocked(key), holds(c.lockedAfter, key));
            // The first operand guards the dereference when no new list is expected. A malformed
            // list left on disk must make no key new.
            EXPECT_EQ(next.isNewUnlocked(key), c.freshAfter && holds(*c.freshAfter, key));
        }
    }
}

TEST_F(Unlocks, KeysThatAreNotLockedOrNotNewChangeNothingWriteNothingAndTellNobody) {
    LockedItemsMgr& unlocks = start();
    std::vector<std::string> told;
    unlocks.onUnlock = [&](const std::string& key) {
        told.push_back(key);
        // Reads through a second connection during the callback, so it fails if the listener is
        // told before the write.
        EXPECT_EQ(onDisk(NEW), json{key}) << "told once the unlock is stored";
    };
    unlocks.unlockItem("wheel9");
    // Values only a write could replace.
    store->set(LOCKED, "untouched");
    // The manager is not started again, so from here its own state and the stored values differ on
    // purpose.
    store->set(NEW, "untouched");
    unlocks.unlockItem("wheel9");       // a second time
    unlocks.unlockItem("wheel3");       // never locked
    unlocks.unlockItem("no such key");  // names no choice
    unlocks.newUsed("wheel4");          // locked, never unlocked
    unlocks.newUsed("no such key");
    EXPECT_EQ(told, std::vector<std::string>{"wheel9"});
    EXPECT_EQ(store->get(LOCKED), json("untouched"));
    EXPECT_EQ(store->get(NEW), json("untouched"));
    // The store now holds placeholder strings, so these answers must come from what the manager
    // keeps in memory.
    EXPECT_FALSE(unlocks.isLocked("wheel9"));
    EXPECT_TRUE(unlocks.isNewUnlocked("wheel9"));
    for (const char* key : {"wheel3", "no such key", "item_kaminas1"}) {
        EXPECT_FALSE(unlocks.isLocked(key)) << key;
        EXPECT_FALSE(unlocks.isNewUnlocked(key)) << key;
    }
    unlocks.newUsed("wheel9");
    EXPECT_FALSE(unlocks.isNewUnlocked("wheel9"));
    // A real first use does write: it replaces the placeholder with an empty list, and the key
    // stays present.
    EXPECT_EQ(store->get(NEW), json::array());
}

}  // namespace
