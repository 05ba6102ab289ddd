/*
 * Feeds JSON tables to the shared TransformEditor and checks what registerObject then does to a
 * fresh Quad. setData checks the table and logs what it rejects, and registerObject names the
 * object and applies the entry stored under that id. The editor is a single instance for the whole
 * process, so a table set by one test stays in force until the next setData.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/display/Quad.h"
#include "game/editor/TransformEditor.h"
#include "game/log.h"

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
    // The quad starts at (3, 5), so a 3 or 5 in a row marks a key its entry lacks: only_x moves to
    // x 77 and keeps y 5.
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
    // instance() has already built the one editor, so constructing another must throw.
    EXPECT_THROW(game::TransformEditor second, std::logic_error);
    // A JSON string in place of an object empties the table; the entries set above do not survive
    // it.
    editor.setData("not an object");
    EXPECT_TRUE(editor.data().empty());
}

TEST(TransformEditor, ABadEntryIsLeftOutWithOneLogLineAndTheRestApplies) {
    std::vector<std::string> lines;
    auto saved = game::debugSink();
    game::debugSink() = [&](const std::string& line) { lines.push_back(line); };
    auto& editor = game::TransformEditor::instance();
    editor.setData(nlohmann::json::parse(R"({
        "wrong_type": {"x": "120", "y": 40},
        "not_a_record": 7,
        "extra_key": {"x": 11, "alpha": 0.5},
        "good": {"x": 50, "rotation": 0.25},
        "off_every_screen": {"x": 1e300, "y": 40},
        "scaled_past_sight": {"x": 12, "scaleY": -1e300}
    })"));
    // The sink writes into a local vector, so it must be put back before the test ends. Restoring
    // it here also shows that the messages come from setData, before any object registers.
    game::debugSink() = saved;
    // The lines follow sorted key order, not the order written above, because nlohmann::json sorts
    // the keys of an object.
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "assets/editor/data.json: extra_key: unknown key \"alpha\"",
                  "assets/editor/data.json: not_a_record: expected an object",
                  "assets/editor/data.json: off_every_screen.x: expected a number from -100000 to "
                  "100000",
                  "assets/editor/data.json: scaled_past_sight.scaleY: expected a number from -1000 "
                  "to 1000",
                  "assets/editor/data.json: wrong_type.x: expected a number",
              }));
    struct Case {
        const char* id;
        float x, y, rotation, alpha;
    };
    // A bad value costs the whole entry: wrong_type has a valid y of 40 yet stays at 5. An unknown
    // key costs only itself: extra_key still moves to x 11 while alpha stays 1.
    const Case cases[] = {
        {"wrong_type", 3, 5, 0, 1},       {"not_a_record", 3, 5, 0, 1},
        {"extra_key", 11, 5, 0, 1},       {"good", 50, 5, 0.25f, 1},
        {"off_every_screen", 3, 5, 0, 1}, {"scaled_past_sight", 3, 5, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        engine::display::Quad q(10, 10);
        q.setPosition(3, 5);
        editor.registerObject(q, c.id);
        EXPECT_FLOAT_EQ(q.x(), c.x);
        EXPECT_FLOAT_EQ(q.y(), c.y);
        EXPECT_FLOAT_EQ(q.rotation(), c.rotation);
        EXPECT_FLOAT_EQ(q.alpha(), c.alpha);
    }
}
