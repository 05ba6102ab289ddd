// Outside bytes as the layout table file: parsed as the asset manager does, handed to the layout
// table as at start, then every entry applied to a display object as a screen registers it; an
// entry kept never places its object out of sight.

#include "game/editor/TransformEditor.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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
        // An entry kept places its object within sight of the screen it is made for.
        auto past = [](float value, double limit) { return std::abs(value) > limit; };
        if (past(object.x(), TransformEditor::MAX_PLACE) ||
            past(object.y(), TransformEditor::MAX_PLACE) ||
            past(object.scaleX(), TransformEditor::MAX_SCALE) ||
            past(object.scaleY(), TransformEditor::MAX_SCALE) ||
            past(object.rotation(), TransformEditor::MAX_SCALE)) {
            std::fprintf(stderr, "layout entry '%s' kept past its limits\n", id.c_str());
            std::abort();
        }
    }
    return 0;
}
