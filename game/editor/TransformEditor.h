#pragma once
// The layout table: layout name -> display properties, read from
// "assets/editor/data.json". A screen registers a display object under its
// layout name and the object takes the stored properties at once.

#include <nlohmann/json.hpp>
#include <string>

namespace engine::display {
class DisplayObject;
}

namespace game {

class TransformEditor {
public:
    // The one table, made on first use.
    static TransformEditor& instance();

    // The largest size a layout value could mean: places within a hundred screens of design
    // units, scales and turns (radians) within a thousand.
    static constexpr double MAX_PLACE = 1e5, MAX_SCALE = 1e3;

    // Only instance() makes one; a second construction throws.
    TransformEditor();
    TransformEditor(const TransformEditor&) = delete;
    TransformEditor& operator=(const TransformEditor&) = delete;

    // Replaces the table (a JSON object; anything else counts as empty, with a log line). An
    // entry is a record of numbers under the layout keys (x, y within MAX_PLACE, scaleX, scaleY,
    // rotation within MAX_SCALE): one that is not is left out with a log line naming its key path
    // (its object keeps the place its screen gave it), the others still apply; keys
    // outside the layout keys get one warning line per entry and are passed over.
    void setData(const nlohmann::json& data);
    // Names the object `id` and applies the table's entry for it, if any.
    void registerObject(engine::display::DisplayObject& object, const std::string& id);

    const nlohmann::json& data() const { return data_; }

private:
    nlohmann::json data_ = nlohmann::json::object();
};

}  // namespace game
