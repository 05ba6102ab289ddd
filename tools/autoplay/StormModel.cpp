/*
 * Reduces the game's state to values that can be compared and keeps what the storm expects of it.
 * A look is made either from a live body picture or from a car's record, and both end as the same
 * sorted names, so == is enough to compare them. finished() builds the JSON list expected in the
 * store. The difference functions return an empty string for a match and the text of the failure
 * otherwise.
 */
#include "tools/autoplay/StormModel.h"

#include <algorithm>

#include "game/garage/StickSelector.h"
#include "game/garage/items/Item.h"
#include "game/physics/CarBody.h"
#include "game/physics/CarData.h"
#include "game/physics/WheelData.h"
#include "game/utils/LockedItemsMgr.h"

namespace autoplay {

namespace {

constexpr int MAX_GIFTS = 3;

std::string kind(const game::WheelData* wheel) { return wheel ? wheel->image : "none"; }

std::string joined(const std::vector<std::string>& names) {
    std::string all;
    for (const auto& name : names) all += (all.empty() ? "" : " ") + name;
    return all.empty() ? "none" : all;
}

// The names of the children of `holder` that are of type T, sorted.
template <class T, class Name>
std::vector<std::string> namesIn(const engine::display::Sprite& holder, Name name) {
    std::vector<std::string> names;
    for (int i = 0; i < holder.numChildren(); ++i)
        if (auto* child = dynamic_cast<const T*>(holder.getChildAt(i)))
            names.push_back(name(*child));
    // Sorting makes the order in which things were put on the car irrelevant. Duplicates stay, so
    // two equal items differ from one.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

std::string CarLook::describe() const {
    return "items " + joined(items) + ", stickers " + joined(stickers) + ", wheels " + front +
           " and " + rear;
}

CarLook lookOf(const game::CarBody& body, const game::WheelData* front,
               const game::WheelData* rear) {
    return {namesIn<game::Item>(*body.itemsHolder, [](const game::Item& i) { return i.type(); }),
            namesIn<game::StickSelector>(*body.stickersHolder,
                                         [](const game::StickSelector& s) { return s.name(); }),
            kind(front), kind(rear)};
}

// Items come from the record's own list, which may be absent, and are sorted to match lookOf.
// Without a body picture the look has no stickers.
CarLook recordLook(const game::CarData& record) {
    CarLook look;
    for (const auto& item : record.items.value_or(std::vector<game::ItemData>{}))
        look.items.push_back(item.type);
    std::sort(look.items.begin(), look.items.end());
    if (const game::CarBody* body = record.body.get())
        look.stickers = lookOf(*body, nullptr, nullptr).stickers;
    look.front = kind(record.frontWheel.get());
    look.rear = kind(record.rearWheel.get());
    return look;
}

// Asks only about the keys in defaultLocked(), so both sets stay within that list.
Keys keysOf(const game::LockedItemsMgr& keys) {
    Keys held;
    for (const auto& key : game::LockedItemsMgr::defaultLocked()) {
        if (keys.isLocked(key)) held.locked.insert(key);
        if (keys.isNewUnlocked(key)) held.fresh.insert(key);
    }
    return held;
}

const CarLook* StormModel::car(int id) const {
    auto it = cars_.find(id);
    return it == cars_.end() ? nullptr : &it->second;
}

std::string StormModel::recordDifference(int id, const CarLook& kept) const {
    const CarLook* left = car(id);
    if (!left || kept == *left) return {};
    return "car " + std::to_string(id) + "'s record holds " + kept.describe() +
           "; the storm left it with " + left->describe();
}

// Fills the places before a scene with null: entry(2) on an empty list leaves [null, null, {}].
// `scene` must not be negative, and the reference holds only until the list grows again.
nlohmann::json& StormModel::entry(int scene) {
    while (map_.size() <= size_t(scene)) map_.push_back(nullptr);
    nlohmann::json& element = map_[size_t(scene)];
    if (!element.is_object()) element = nlohmann::json::object();
    return element;
}

// Finishing a scene again overwrites its gifts, even with fewer. finished(0, 5) on an empty list
// stores 3 gifts for scene 0 and marks scene 1 as unlocked only.
void StormModel::finished(int scene, int gifts) {
    nlohmann::json& done = entry(scene);
    done["finished"] = true;
    done["gifts"] = std::clamp(gifts, 0, MAX_GIFTS);
    done["unlocked"] = true;
    // Comes last because it may lengthen the list, which would leave `done` dangling.
    entry(scene + 1)["unlocked"] = true;
}

std::string StormModel::describe() const {
    std::string done;
    for (const auto& [id, look] : cars_)
        done += "car " + std::to_string(id) + " with " + look.describe() + "; ";
    int finishes = 0;
    // value() throws on a null entry, so the object test has to come first.
    for (const auto& entry : map_) finishes += entry.is_object() && entry.value("finished", false);
    done += std::to_string(finishes) + " scenes finished, " + std::to_string(keys.locked.size()) +
            " keys still locked, " + std::to_string(keys.fresh.size()) + " new, " +
            std::to_string(browsed) + " pages browsed";
    return done;
}

std::string storedDifference(const std::optional<nlohmann::json>& stored,
                             const nlohmann::json& expected, const std::string& key) {
    const std::string found = stored ? stored->dump() : "nothing";
    // A missing value counts as a difference even when the expected list is empty.
    if (stored && *stored == expected) return {};
    return "the store holds " + found + " under \"" + key + "\", the storm made " + expected.dump();
}

}  // namespace autoplay
