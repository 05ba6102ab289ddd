/*
 * Walks a JSON object and writes its numbers through the display object's property accessors by
 * key; other JSON changes nothing.
 */
#include "game/setParams.h"

#include "engine/display/DisplayObject.h"

namespace game {

void setParams(engine::display::DisplayObject& object, const nlohmann::json& params) {
    if (!params.is_object()) return;
    for (const auto& [key, value] : params.items()) {
        if (!value.is_number()) continue;
        if (auto property = object.accessor(key)) property.set(value.get<float>());
    }
}

}  // namespace game
