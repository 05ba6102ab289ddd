// Outside bytes as the layout table file: parsed as the asset manager does, handed to the layout
// table as at start, then every entry applied to a display object as a screen registers it.

#include "game/editor/TransformEditor.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/display/Sprite.h"
#include "engine/json/Bounded.h"
#include "game/log.h"

using game::TransformEditor;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    game::debugSink() = [](const std::string&) {};
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nlohmann::json table =
        engine::json::parseBounded(std::string_view(reinterpret_cast<const char*>(data), size));
    if (table.is_discarded()) return 0;  // the asset manager leaves such a file out
    TransformEditor& editor = TransformEditor::instance();
    editor.setData(table);
    for (const auto& [id, entry] : editor.data().items()) {
        engine::display::Sprite object;
        editor.registerObject(object, id);
    }
    return 0;
}
