// An item's parameter readers: the fallback for an absent key, an empty text and a value of
// another type, with one log line naming the item, the key and the type expected for the last.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/log.h"
#include "game/proxy/GroundItem.h"

using nlohmann::json;

namespace {

struct Case {
    const char* params;  // the parameters object, read at key "k"
    std::string text;    // read with the fallback "back"
    double number;       // read with the fallback 7
    bool flag;
    std::vector<std::string> lines;
};

const std::string TEXT = "rock params: k: expected a string";
const std::string NUMBER = "rock params: k: expected a number";
const std::string FLAG = "rock params: k: expected true or false";

const Case CASES[] = {
    {R"({})", "back", 7, false, {}},
    {R"({"other": "cow"})", "back", 7, false, {}},
    {R"({"k": "cow"})", "cow", 7, false, {NUMBER, FLAG}},
    {R"({"k": ""})", "back", 7, false, {NUMBER, FLAG}},
    {R"({"k": 0})", "back", 0, false, {TEXT, FLAG}},
    {R"({"k": -2.5})", "back", -2.5, false, {TEXT, FLAG}},
    {R"({"k": true})", "back", 7, true, {TEXT, NUMBER}},
    {R"({"k": false})", "back", 7, false, {TEXT, NUMBER}},
    {R"({"k": null})", "back", 7, false, {TEXT, NUMBER, FLAG}},
    {R"({"k": {"x": 1}})", "back", 7, false, {TEXT, NUMBER, FLAG}},
    {R"({"k": ["cow"]})", "back", 7, false, {TEXT, NUMBER, FLAG}},
};

TEST(GroundItemParams, GiveTheFallbackWhenAbsentEmptyOrOfAnotherType) {
    auto saved = game::debugSink();
    std::vector<std::string> lines;
    game::debugSink() = [&](const std::string& line) { lines.push_back(line); };
    for (const auto& c : CASES) {
        game::GroundItem item;
        item.type = "rock";
        item.paramsObject = json::parse(c.params);
        lines.clear();
        EXPECT_EQ(item.textParam("k", "back"), c.text) << c.params;
        EXPECT_EQ(item.numberParam("k", 7), c.number) << c.params;
        EXPECT_EQ(item.flagParam("k"), c.flag) << c.params;
        EXPECT_EQ(lines, c.lines) << c.params;
    }
    game::debugSink() = saved;
}

}  // namespace
