// The nine shipped level files: their start points and tuning, and what every scene needs to be
// played to its end (ground under the start, the start clip and trigger, three gifts, a finish);
// across the nine, one pickup for each choice locked at first start.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "game/BodyOutline.h"
#include "game/chars/Emotions.h"
#include "game/utils/LockedItemsMgr.h"

using nlohmann::json;

namespace {

constexpr int LEVELS = 9;
constexpr double ITEM_ORIGIN_Y = 77, FALL_LINE = 2000;

struct Tuning {
    double x, y;
    double zoom;        // 0: the key is absent
    const char* planb;  // nullptr: the key is absent
};

const Tuning TUNINGS[LEVELS] = {
    {673.6, 386, 0, "planB_4"},        {1790.6, -10, 1, "planB_4"},
    {514.2, 366.2, 0, "planB_2"},      {1496.6, 376, 0, nullptr},
    {1561.8, 388.2, 0, "planB_4"},     {1676, 382.8, 0.75, "planB_3"},
    {1593.8, 245.8, 0.7, "planB_3"},   {1686.6, 795.2, 0.8, "planB_3"},
    {1748.8, -5201.6, 0.7, "planB_3"},
};

const char* const TRIGGER_KEYS[] = {"removeId", "sound",      "camera_zoom",   "event_sound",
                                    "dispose",  "sound_dist", "camera_xofset", "event_sound_level",
                                    "emotion",  "id"};

json readLevel(int number) {
    std::ifstream file(std::string(APP_DIR) + "/assets/levels/level_" + std::to_string(number) +
                       ".json");
    return json::parse(file);
}

json blocksOf(const json& level) { return json::parse(level.at("dataString").get<std::string>()); }

json paramsOf(const json& item) {
    return json::parse(item.at("params").get<std::string>(), nullptr, false);
}

bool inLibrary(const std::string& body) {
    for (const auto& outline : game::BodyOutline::all())
        if (outline.name == body) return true;
    return false;
}

// What one scene holds, counted over all its blocks.
struct Census {
    explicit Census(const game::Emotions& e) : emotions(e) {}
    const game::Emotions& emotions;
    int startClips = 0, startTriggers = 0, gifts = 0, finishPlaces = 0, finishTops = 0;
    std::vector<std::string> pickups, faults;
};

void countItem(const json& item, Census& c) {
    const std::string type = item.at("type");
    const json params = paramsOf(item);
    const std::string where = type + " at " + item.at("x").dump() + "," + item.at("y").dump();
    if (item.at("graphic")) {
        c.startClips += type == "animation_Start";
        c.finishTops += type == "finishTop";
        return;
    }
    if (!item.at("complex")) {
        if (!inLibrary(type)) c.faults.push_back("no body for " + where);
        if (item.at("isDynamic") && ITEM_ORIGIN_Y + item.at("y").get<double>() > FALL_LINE)
            c.faults.push_back("dynamic body below the fall line: " + where);
        return;
    }
    if (params.contains("emotion") && !params["emotion"].get<std::string>().empty() &&
        !c.emotions.sounds.count(params["emotion"]))
        c.faults.push_back("unknown emotion on " + where);
    if (type == "gift") ++c.gifts;
    if (type == "finish_place") ++c.finishPlaces;
    if (type == "pickupItem") c.pickups.push_back(params.value("id", ""));
    if (type == "trigger") {
        for (const char* key : TRIGGER_KEYS)
            if (!params.contains(key)) c.faults.push_back(where + " lacks " + key);
        c.startTriggers += params.value("id", "") == "Start";
    }
}

}  // namespace

TEST(LevelFiles, EachSceneHasItsTuningAndWhatItNeedsToBePlayedToTheEnd) {
    const game::Emotions emotions;
    for (int n = 1; n <= LEVELS; ++n) {
        SCOPED_TRACE("level_" + std::to_string(n));
        const json level = readLevel(n);
        const Tuning& t = TUNINGS[n - 1];
        EXPECT_DOUBLE_EQ(level["startPos"]["x"].get<double>(), t.x);
        EXPECT_DOUBLE_EQ(level["startPos"]["y"].get<double>(), t.y);
        const json& setup = level.at("setup");
        EXPECT_EQ(setup.value("camera_zoom", 0.0), t.zoom);
        EXPECT_EQ(setup.value("bacground_planb", ""), t.planb ? t.planb : "");

        const json blocks = blocksOf(level);
        ASSERT_FALSE(blocks.empty());
        const std::string first = blocks[0].at("name");
        EXPECT_TRUE(first != "ground0" && first != "ground1") << "entry 0 has no ground";
        Census c(emotions);
        for (const json& block : blocks)
            for (const json& item : block.at("itemsArray")) countItem(item, c);
        EXPECT_EQ(c.startClips, 1);
        EXPECT_EQ(c.startTriggers, 1);
        EXPECT_EQ(c.gifts, 3);
        EXPECT_EQ(c.finishPlaces, 1);
        EXPECT_EQ(c.finishTops, 1);
        EXPECT_EQ(c.faults, std::vector<std::string>{});
    }
}

TEST(LevelFiles, TheNineTogetherHoldOnePickupForEachLockedChoice) {
    const game::Emotions emotions;
    std::map<std::string, int> pickups;
    for (int n = 1; n <= LEVELS; ++n) {
        Census c(emotions);
        for (const json& block : blocksOf(readLevel(n)))
            for (const json& item : block.at("itemsArray")) countItem(item, c);
        for (const auto& key : c.pickups) ++pickups[key];
    }
    std::map<std::string, int> expected;
    for (const auto& key : game::LockedItemsMgr::defaultLocked()) expected[key] = 1;
    EXPECT_EQ(pickups, expected);
}
