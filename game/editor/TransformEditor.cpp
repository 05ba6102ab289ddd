#include "game/editor/TransformEditor.h"

#include <stdexcept>

#include "engine/display/DisplayObject.h"
#include "game/setParams.h"

namespace game {

namespace {
bool made = false;
}

TransformEditor& TransformEditor::instance() {
    static TransformEditor editor;
    return editor;
}

TransformEditor::TransformEditor() {
    if (made) throw std::logic_error("Singleton can only be accessed through TransformEditor.instance");
    made = true;
}

void TransformEditor::setData(const nlohmann::json& data) {
    data_ = data.is_object() ? data : nlohmann::json::object();
}

void TransformEditor::registerObject(engine::display::DisplayObject& object, const std::string& id) {
    object.setName(id);
    if (auto entry = data_.find(id); entry != data_.end()) setParams(object, *entry);
}

}  // namespace game
