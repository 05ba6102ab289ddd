/*
 * Checks the layout table when it is set, then hands out its entries by name. setData rebuilds
 * data_ from the parsed JSON, keeping just the entries that layoutOf accepts; registerObject later
 * looks a name up there and passes the record to setParams. The table must therefore be set before
 * screens register their objects, since a later setData does not reach objects already placed.
 */
#include "game/editor/TransformEditor.h"

#include <initializer_list>
#include <stdexcept>
#include <string_view>

#include "engine/display/DisplayObject.h"
#include "engine/json/Document.h"
#include "engine/json/Error.h"
#include "game/log.h"
#include "game/setParams.h"

namespace game {

namespace {

bool made = false;

// The layout keys an entry may carry.
const std::initializer_list<std::string_view> LAYOUT_KEYS = {"x", "y", "scaleX", "scaleY",
                                                             "rotation"};

double limitOf(std::string_view key) {
    return key == "x" || key == "y" ? TransformEditor::MAX_PLACE : TransformEditor::MAX_SCALE;
}

// The entry's layout keys, each a number within its limit; throws engine::json::Error naming the
// bad one.
nlohmann::json layoutOf(const engine::json::Value& entry) {
    entry.keys(LAYOUT_KEYS);
    nlohmann::json layout = nlohmann::json::object();
    // A key the entry lacks stays out of the record rather than becoming zero.
    for (std::string_view key : LAYOUT_KEYS)
        if (auto value = entry.find(key))
            layout[std::string(key)] = value->numberWithin(limitOf(key));
    return layout;
}

}  // namespace

TransformEditor& TransformEditor::instance() {
    static TransformEditor editor;
    return editor;
}

TransformEditor::TransformEditor() {
    if (made)
        throw std::logic_error("Singleton can only be accessed through TransformEditor.instance");
    made = true;
}

void TransformEditor::setData(const nlohmann::json& data) {
    data_ = nlohmann::json::object();
    engine::json::Document table(data, "assets/editor/data.json", trace);
    if (!data.is_object()) return trace(table.message("", "expected an object"));
    for (const auto& [id, entry] : table.root().members()) {
        try {
            // The right side runs first, so an entry that throws adds nothing under its id, and
            // the catch inside the loop lets the next entry go on.
            data_[id] = layoutOf(entry);
        } catch (const engine::json::Error& error) {
            trace(error.what());
        }
    }
}

void TransformEditor::registerObject(engine::display::DisplayObject& object,
                                     const std::string& id) {
    object.setName(id);
    if (auto entry = data_.find(id); entry != data_.end()) setParams(object, *entry);
}

}  // namespace game
