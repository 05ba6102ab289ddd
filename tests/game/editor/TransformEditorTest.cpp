#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/display/Quad.h"
#include "game/editor/TransformEditor.h"

TEST(TransformEditor, EntriesApplyOnlyTheirOwnKeys) {
    auto& editor = game::TransformEditor::instance();
    editor.setData(nlohmann::json::parse(R"({
        "garage_button3": {"x": 120, "y": -40, "scaleX": 2, "scaleY": 2},
        "irankiai1": {"x": 10, "y": 20, "rotation": 0.5},
        "only_x": {"x": 77}
    })"));
    struct Case {
        const char* id;
        float x, y, scale, rotation;
    };
    const Case cases[] = {
        {"garage_button3", 120, -40, 2, 0},
        {"irankiai1", 10, 20, 1, 0.5f},
        {"only_x", 77, 5, 1, 0},
        {"not_in_table", 3, 5, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        engine::display::Quad q(10, 10);
        q.setPosition(3, 5);
        editor.registerObject(q, c.id);
        EXPECT_EQ(q.name(), c.id);
        EXPECT_FLOAT_EQ(q.x(), c.x);
        EXPECT_FLOAT_EQ(q.y(), c.y);
        EXPECT_FLOAT_EQ(q.scaleX(), c.scale);
        EXPECT_FLOAT_EQ(q.rotation(), c.rotation);
    }
    EXPECT_THROW(game::TransformEditor second, std::logic_error);
    editor.setData("not an object");
    EXPECT_TRUE(editor.data().empty());
}
