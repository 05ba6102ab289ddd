#include "game/proxy/GroundItem.h"

#include "engine/json/Bounded.h"
#include "engine/json/Value.h"
#include "game/log.h"

namespace game {

namespace {

// The parameters as an object: empty for none, "null", a failed parse or a non-object.
nlohmann::json parseParams(const std::string& type, const std::string& params) {
    if (params.empty()) return nlohmann::json::object();
    auto parsed = engine::json::parseBounded(params);
    if (parsed.is_discarded()) trace("Wrong params: " + type + " :: " + params);
    return parsed.is_object() ? parsed : nlohmann::json::object();
}

}  // namespace

GroundItem GroundItem::fromJSON(const engine::json::Value& value) {
    auto v = value.keys({"type", "x", "y", "scaleX", "scaleY", "rotation", "isDynamic", "graphic",
                         "complex", "planb", "params", "cowsObs", "index", "paramsObject",
                         "destroyed", "scale"});
    GroundItem item;
    item.type = v.text("type", "");
    item.x = v.number("x");
    item.y = v.number("y");
    item.scaleX = v.number("scaleX");
    item.scaleY = v.number("scaleY");
    item.rotation = v.number("rotation");
    item.isDynamic = v.boolean("isDynamic", false);
    item.graphic = v.boolean("graphic", false);
    item.complex = v.boolean("complex", false);
    item.planb = v.number("planb");
    item.params = v.text("params", "");
    item.cowsObs = v.boolean("cowsObs", false);
    item.index = v.integer("index", 0);
    item.paramsObject = parseParams(item.type, item.params);
    return item;
}

}  // namespace game
