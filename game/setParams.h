#pragma once
// Copies a record of display properties ("x", "y", "scaleX", "scaleY",
// "rotation", "alpha", ...) onto a display object. Numbers only; a key that
// names no property of the object is passed over.

#include <nlohmann/json.hpp>

namespace engine::display {
class DisplayObject;
}

namespace game {

void setParams(engine::display::DisplayObject& object, const nlohmann::json& params);

}  // namespace game
