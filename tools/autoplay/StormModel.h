#pragma once
// What the storm did to the game's lasting state, kept by the storm itself: each car's look as
// the storm left it in the garage, the scenes it finished with their gifts, the keys it saw
// unlocked (and still new) when it left a level or a garage page, and the pages it opened in the
// browser. The tour compares the running game and, at the end, the store with it.

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace game {
class CarBody;
class LockedItemsMgr;
struct CarData;
struct WheelData;
}  // namespace game

namespace autoplay {

// What a car carries: its items and stickers by kind, sorted, and its two wheel kinds.
struct CarLook {
    std::vector<std::string> items, stickers;
    std::string front, rear;
    bool operator==(const CarLook&) const = default;
    std::string describe() const;
};

// The look of a body picture with its wheel kinds.
CarLook lookOf(const game::CarBody& body, const game::WheelData* front,
               const game::WheelData* rear);
// The look a record keeps: its items and wheel kinds, the stickers on its body picture.
CarLook recordLook(const game::CarData& record);

// The keys still locked and the keys unlocked but not yet used, as the game holds them.
struct Keys {
    std::set<std::string> locked, fresh;
    bool operator==(const Keys&) const = default;
};
Keys keysOf(const game::LockedItemsMgr& keys);

class StormModel {
public:
    // The car with catalogue id `car` left the garage looking so.
    void leftGarage(int car, CarLook look) { cars_[car] = std::move(look); }
    // The look the storm left car `car` in, or nothing before it left the garage.
    const CarLook* car(int id) const;
    // What differs between car `id`'s record, which holds `kept`, and the look the storm left
    // the car in; empty when nothing differs or the car never left the garage.
    std::string recordDifference(int id, const CarLook& kept) const;

    // Scene `scene` finished with `gifts` on the HUD: it is finished with those gifts, and it and
    // the next one are unlocked.
    void finished(int scene, int gifts);
    // The map's stored list these finishes make.
    const nlohmann::json& mapList() const { return map_; }

    Keys keys;
    int browsed = 0;

    // What the storm did, in a line.
    std::string describe() const;

private:
    nlohmann::json& entry(int scene);

    std::map<int, CarLook> cars_;
    nlohmann::json map_ = nlohmann::json::array();
};

// What differs between the store's value of `key` and what the storm expects; empty when equal.
std::string storedDifference(const std::optional<nlohmann::json>& stored,
                             const nlohmann::json& expected, const std::string& key);

}  // namespace autoplay
