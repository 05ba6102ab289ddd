#include "game/proxy/GroundItem.h"

#include "engine/json/Bounded.h"
#include "engine/json/Document.h"
#include "engine/json/Error.h"
#include "engine/json/Value.h"
#include "game/log.h"
#include "game/proxy/LevelBounds.h"

namespace game {

namespace {

// The parameters as an object: empty for none, "null", a failed parse or a non-object. Their
// numbers are bounded as the item's own are, each failing with its key path under `where`.
nlohmann::json parseParams(const std::string& type, const std::string& params,
                           const std::string& where) {
    if (params.empty()) return nlohmann::json::object();
    auto parsed = engine::json::parseBounded(params);
    if (parsed.is_discarded()) trace("Wrong params: " + type + " :: " + params);
    if (!parsed.is_object()) return nlohmann::json::object();
    engine::json::Document document(std::move(parsed), where);
    level::checkNumbers(document.root(), level::MAX_COORDINATE);
    return document.root().raw();
}

// Names the parameters in the messages about them.
const engine::json::Document& paramsSource() {
    static const engine::json::Document source(nlohmann::json::object(), "params");
    return source;
}

// The parameter at `key` as `read` takes it, or the fallback when it is absent or of another type.
template <class T, class Read>
T readParam(const GroundItem& item, std::string_view key, T fallback, Read read) {
    try {
        auto value = engine::json::Value(paramsSource(), item.paramsObject, "").find(key);
        return value ? read(*value) : fallback;
    } catch (const engine::json::Error& error) {
        trace(item.type + " " + error.what());
        return fallback;
    }
}

}  // namespace

std::string GroundItem::textParam(std::string_view key, const std::string& fallback) const {
    auto text = readParam(*this, key, fallback, [](const auto& value) { return value.text(); });
    return text.empty() ? fallback : text;
}

double GroundItem::numberParam(std::string_view key, double fallback) const {
    return readParam(*this, key, fallback, [](const auto& value) { return value.number(); });
}

bool GroundItem::flagParam(std::string_view key) const {
    return readParam(*this, key, false, [](const auto& value) { return value.boolean(); });
}

GroundItem GroundItem::fromJSON(const engine::json::Value& value) {
    auto v = value.keys({"type", "x", "y", "scaleX", "scaleY", "rotation", "isDynamic", "graphic",
                         "complex", "planb", "params", "cowsObs", "index", "paramsObject",
                         "destroyed", "scale"});
    GroundItem item;
    item.type = v.text("type", "");
    item.x = v.at("x").numberWithin(level::MAX_COORDINATE);
    item.y = v.at("y").numberWithin(level::MAX_COORDINATE);
    item.scaleX = v.at("scaleX").numberWithin(level::MAX_SCALE);
    item.scaleY = v.at("scaleY").numberWithin(level::MAX_SCALE);
    item.rotation = v.at("rotation").numberWithin(level::MAX_COORDINATE);
    item.isDynamic = v.boolean("isDynamic", false);
    item.graphic = v.boolean("graphic", false);
    item.complex = v.boolean("complex", false);
    item.planb = v.at("planb").numberWithin(level::MAX_COORDINATE);
    item.params = v.text("params", "");
    item.cowsObs = v.boolean("cowsObs", false);
    item.index = v.integer("index", 0);
    if (auto params = v.find("params"))
        item.paramsObject = parseParams(item.type, item.params, params->where());
    return item;
}

}  // namespace game
