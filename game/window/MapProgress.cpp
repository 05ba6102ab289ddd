/*
 * Reads and edits a JSON list of scene records, checking an element when it is asked for and not
 * on loading, so one malformed element does not spoil the rest.
 */
#include "game/window/MapProgress.h"

#include <algorithm>
#include <utility>

namespace game {

using nlohmann::json;

namespace {

// A missing key keeps its default, so an empty object is a valid record. A key of the wrong type,
// or a gift count outside 0 to 3, rejects the whole element.
std::optional<SceneProgressEntry> parse(const json& element) {
    if (!element.is_object()) return std::nullopt;
    SceneProgressEntry entry;
    const std::pair<const char*, bool*> flags[] = {{"finished", &entry.finished},
                                                   {"unlocked", &entry.unlocked}};
    for (auto [key, flag] : flags) {
        auto it = element.find(key);
        if (it == element.end()) continue;
        if (!it->is_boolean()) return std::nullopt;
        *flag = it->get<bool>();
    }
    if (auto gifts = element.find("gifts"); gifts != element.end()) {
        if (!gifts->is_number_integer()) return std::nullopt;
        const auto count = gifts->get<json::number_integer_t>();
        if (count < 0 || count > MapProgress::MAX_GIFTS) return std::nullopt;
        entry.gifts = int(count);
    }
    return entry;
}

}  // namespace

MapProgress::MapProgress(const std::optional<json>& stored)
    : wasList_(stored && stored->is_array()) {
    if (wasList_) list_ = *stored;
}

std::optional<SceneProgressEntry> MapProgress::entry(int scene) const {
    if (scene < 0 || size_t(scene) >= list_.size()) return std::nullopt;
    return parse(list_[size_t(scene)]);
}

// Needs a scene of at least 0, as a negative one would turn into a huge size. Gaps are filled with
// null, which entry() reads as absent.
json& MapProgress::recordAt(int scene) {
    while (list_.size() <= size_t(scene)) list_.push_back(nullptr);
    json& element = list_[size_t(scene)];
    if (!parse(element)) element = json::object();
    return element;
}

void MapProgress::finish(int scene, int gifts) {
    json& finished = recordAt(scene);
    finished["finished"] = true;
    finished["gifts"] = std::clamp(gifts, 0, MAX_GIFTS);
    finished["unlocked"] = true;
    // This can grow list_ and move its elements, so the reference above must not be used after it.
    // On an empty list, finish(0, 5) stores 3 gifts for scene 0 and a record holding only the
    // unlocked flag for scene 1.
    recordAt(scene + 1)["unlocked"] = true;
}

}  // namespace game
