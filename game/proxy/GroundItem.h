#pragma once
// One item of a level block as the level file gives it: its kind, place, scale, turn, flags and
// parameters, and whether it was used up in this play of the scene.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine::json {
class Value;
}

namespace game {

struct GroundItem {
    std::string type;
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    double rotation = 1;
    bool isDynamic = true;
    bool graphic = false;  // a decoration: picture only, no body
    bool complex = false;  // a composite item made by its kind
    double planb = 1;      // 0 behind the ground, 1 in front of the car
    std::string params;    // the parameters as JSON text, or "null"
    bool cowsObs = false;
    int index = 0;
    nlohmann::json paramsObject = nlohmann::json::object();  // always an object once read
    bool destroyed = false;  // collected or fired: not built again until the scene restarts

    // Reads an item object; a missing or mistyped number fails with its key path.
    static GroundItem fromJSON(const engine::json::Value& item);

    // Its parameters by key. An absent key gives the fallback, and so does one of another type,
    // with a log line naming it; an empty text counts as absent.
    std::string textParam(std::string_view key, const std::string& fallback = "") const;
    double numberParam(std::string_view key, double fallback = 0) const;
    bool flagParam(std::string_view key) const;
};

}  // namespace game
