/*
 * Reads small JSON texts through Document and Value and compares the results or the error
 * messages. Typed reads run through outcome(), which turns a value or a caught Error into one
 * string, so a table can hold both kinds of case. Other tests parse directly to watch unknown keys
 * with and without a line callback, the place named by a parse error, and the nesting bound,
 * checked on parseBounded and again through Document.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/json/Bounded.h"
#include "engine/json/Document.h"
#include "engine/json/Error.h"

using engine::json::Document;
using engine::json::Error;
using engine::json::Value;

namespace {

// What `read` gives on the root of `text` read as "level_1.json": its result or the error message.
std::string outcome(const std::string& text, const std::function<std::string(Value)>& read) {
    try {
        Document document = Document::parse(text, "level_1.json");
        return read(document.root());
    } catch (const Error& error) {
        return error.what();
    }
}

// Expected and read numbers both pass through here, so 2.5 is "2.500000" on either side.
std::string number(double n) { return std::to_string(n); }

}  // namespace

TEST(JsonReader, TypedReadsGiveTheValueOrNameTheKeyAndTheFault) {
    struct Case {
        const char* text;
        std::function<std::string(Value)> read;
        std::string expected;
    };
    // A fallback serves only for an absent key: {} with 7 gives 7, but null with 7 is still an
    // error. 1e10 is whole yet too large for a 32-bit int and gets the same message as 3.5.
    // elements() treats an absent array as empty, and a root of the wrong type is reported with no
    // key.
    const Case cases[] = {
        {R"({"x": 2.5})", [](Value v) { return number(v.number("x")); }, number(2.5)},
        {R"({"x": "2"})", [](Value v) { return number(v.number("x")); },
         "level_1.json: x: expected a number"},
        {R"({})", [](Value v) { return number(v.number("x")); }, "level_1.json: x: missing"},
        {R"({})", [](Value v) { return number(v.number("x", 7)); }, number(7)},
        {R"({"x": null})", [](Value v) { return number(v.number("x", 7)); },
         "level_1.json: x: expected a number"},
        {R"({"n": 3})", [](Value v) { return std::to_string(v.integer("n")); }, "3"},
        {R"({"n": 3.5})", [](Value v) { return std::to_string(v.integer("n", 1)); },
         "level_1.json: n: expected a whole number"},
        {R"({"n": 1e10})", [](Value v) { return std::to_string(v.integer("n")); },
         "level_1.json: n: expected a whole number"},
        {R"({"on": true})", [](Value v) { return std::to_string(v.boolean("on")); }, "1"},
        {R"({"on": 1})", [](Value v) { return std::to_string(v.boolean("on", false)); },
         "level_1.json: on: expected true or false"},
        {R"({"name": "cow"})", [](Value v) { return v.text("name"); }, "cow"},
        {R"({"name": 4})", [](Value v) { return v.text("name", "none"); },
         "level_1.json: name: expected a string"},
        {R"({})", [](Value v) { return v.text("name", "none"); }, "none"},
        {R"({"setup": []})", [](Value v) { return v.object("setup").path(); },
         "level_1.json: setup: expected an object"},
        {R"({"items": {}})", [](Value v) { return v.array("items").path(); },
         "level_1.json: items: expected an array"},
        {R"({})", [](Value v) { return std::to_string(v.elements("items").size()); }, "0"},
        {R"([1, 2])", [](Value v) { return v.text("name"); }, "level_1.json: expected an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(outcome(c.text, c.read), c.expected);
    }
}

TEST(JsonReader, MessagesCarryTheKeyPathThroughArraysAndObjects) {
    const std::string level = R"({"blocks": [{}, {}, {}, {"items": [{"x": "1"}]}],
                                  "setup": {"cows": {"speed": false}}})";
    // Blocks 0 to 2 have no items and pass as empty lists, so the first item reached is in the
    // fourth block, index 3. Its x is a string, and the path joins index and key at each level.
    EXPECT_EQ(outcome(level,
                      [](Value root) {
                          for (const Value& block : root.elements("blocks"))
                              for (const Value& item : block.elements("items")) item.number("x");
                          return "read";
                      }),
              "level_1.json: blocks[3].items[0].x: expected a number");
    EXPECT_EQ(outcome(level,
                      [](Value root) {
                          for (const auto& [name, kind] : root.object("setup").members())
                              kind.number("speed");
                          return "read";
                      }),
              "level_1.json: setup.cows.speed: expected a number");
}

TEST(JsonReader, UnknownKeysFailWhenStrictAndMakeOneLineWhenLenient) {
    const std::string text = R"({"layers": [{"icon": "star", "colour": 1, "size": 2}]})";
    auto read = [](Value root) {
        // keys() names the keys allowed here and hands the value back. The allowed x may be
        // absent; colour and size are what it objects to.
        Value layer = root.elements("layers").at(0).keys({"icon", "x"});
        return layer.text("icon");
    };
    try {
        read(Document::parse(text, "a.emoji.json").root());
        ADD_FAILURE() << "a strict read took an unknown key";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "a.emoji.json: layers[0]: unknown keys \"colour\", \"size\"");
    }
    std::vector<std::string> lines;
    // Passing a line callback is what makes this parse lenient; the same unknown keys then go to
    // the callback instead of raising an Error.
    Document lenient =
        Document::parse(text, "data.json", [&](const std::string& l) { lines.push_back(l); });
    EXPECT_EQ(read(lenient.root()), "star") << "a lenient read goes on";
    EXPECT_EQ(lines,
              std::vector<std::string>{"data.json: layers[0]: unknown keys \"colour\", \"size\""});
}

TEST(JsonReader, AParseErrorNamesTheSourceAndThePlace) {
    try {
        // On the second line two spaces, "y", the colon and a space fill columns 1 to 7, so the
        // stray brace is at column 8.
        Document::parse("{\"x\": 1,\n  \"y\": }", "level_2.json");
        ADD_FAILURE() << "broken JSON parsed";
    } catch (const Error& error) {
        std::string message = error.what();
        // rfind from position 0 tests for a prefix, which leaves the parser's own wording after it
        // open.
        EXPECT_EQ(message.rfind("level_2.json: line 2, column 8: the JSON does not parse: ", 0), 0u)
            << message;
    }
}

TEST(JsonReader, TextNestedDeeperThanTheBoundIsRefusedWhole) {
    using engine::json::MAX_DEPTH;
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // Depth and syntax are judged apart: the unclosed text fails without counting as too deep. In
    // the last case the brackets are string content, with an escaped quote among them, and must
    // not count toward the depth.
    struct Case {
        std::string text;
        bool parses, tooDeep;
    } cases[] = {
        {nested(MAX_DEPTH), true, false},
        {nested(MAX_DEPTH + 1), false, true},
        {nested(1000000), false, true},  // a nesting bomb: refused without recursing
        {"[[1, 2]", false, false},
        {"[\"" + nested(MAX_DEPTH + 1) + "\\\"]\"]", true, false},  // brackets in a string

    };
    for (const auto& c : cases) {
        // Starts as true so that a parse that left the flag unwritten would fail the cases
        // expecting false.
        bool tooDeep = true;
        auto value = engine::json::parseBounded(c.text, &tooDeep);
        EXPECT_EQ(!value.is_discarded(), c.parses) << c.text.size();
        EXPECT_EQ(tooDeep, c.tooDeep) << c.text.size();
    }
    try {
        Document::parse(nested(MAX_DEPTH + 1), "data.json");
        ADD_FAILURE() << "a text nested too deep parsed";
    } catch (const Error& error) {
        EXPECT_EQ(std::string(error.what()), "data.json: nested deeper than 128 levels");
    }
}
