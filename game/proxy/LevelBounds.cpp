/*
 * Checks list lengths and numeric members against the level limits, and fails through the
 * offending JSON value so that the error carries its key path.
 */
#include "game/proxy/LevelBounds.h"

#include <string>

#include "engine/json/Value.h"

namespace game::level {

void checkCount(const engine::json::Value& list, std::size_t limit, const char* what,
                const char* holder) {
    std::size_t count = list.array().raw().size();
    if (count > limit)
        list.fail(std::to_string(count) + " " + what + ", more than the " + std::to_string(limit) +
                  " a " + holder + " may hold");
}

void checkNumbers(const engine::json::Value& record, double limit) {
    // Only direct members that are numbers are checked; text, flags and nested values pass.
    for (const auto& [key, value] : record.members())
        if (value.raw().is_number()) value.numberWithin(key == "camera_zoom" ? MAX_SCALE : limit);
}

}  // namespace game::level
