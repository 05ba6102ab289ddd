#pragma once
// The stored progress of the map of scenes: a list indexed by scene, each element absent or a
// record {finished, gifts, unlocked}. Elements that are not such a record count as absent.

#include <nlohmann/json.hpp>
#include <optional>

namespace game {

struct SceneProgressEntry {
    bool finished = false;
    int gifts = 0;  // of the latest finish, 0 to 3
    bool unlocked = false;
};

class MapProgress {
public:
    static constexpr int MAX_GIFTS = 3;

    // Takes the stored value; anything but a list counts as an empty one.
    explicit MapProgress(const std::optional<nlohmann::json>& stored);

    // Whether the stored value was a list.
    bool wasList() const { return wasList_; }
    // The entry of a scene, or nothing when it is absent or malformed.
    std::optional<SceneProgressEntry> entry(int scene) const;
    // Marks the scene finished with its gifts and unlocks the one after it.
    void finish(int scene, int gifts);
    // The list to store; elements this object never wrote stay as they were.
    const nlohmann::json& list() const { return list_; }

private:
    // The element of a scene as a record, a new one when it was absent or malformed.
    nlohmann::json& recordAt(int scene);

    nlohmann::json list_ = nlohmann::json::array();
    bool wasList_ = false;
};

}  // namespace game
