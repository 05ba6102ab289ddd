// The nine shipped level files: their start points and tuning, and what every scene needs to be
// played to its end (ground under the start, the start clip and trigger, three gifts, a finish);
// across the nine, one pickup for each choice locked at first start, and which scenes hold each
// kind of thing the world builder makes.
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
// The origin is added to an item's y before the comparison: a y of 1923 gives exactly 2000 and
// passes, 1924 gives 2001 and is a fault.
constexpr double ITEM_ORIGIN_Y = 77, FALL_LINE = 2000;

struct Tuning {
    double x, y;
    double zoom;        // 0: the key is absent
    const char* planb;  // nullptr: the key is absent
};

// Row n - 1 belongs to level n. Level 2 stores a zoom of 1 while level 1 has no such key, and the
// table keeps the two apart.
const Tuning TUNINGS[LEVELS] = {
    {673.6, 386, 0, "planB_4"},        {1790.6, -10, 1, "planB_4"},
    {514.2, 366.2, 0, "planB_2"},      {1496.6, 376, 0, nullptr},
    {1561.8, 388.2, 0, "planB_4"},     {1676, 382.8, 0.75, "planB_3"},
    {1593.8, 245.8, 0.7, "planB_3"},   {1686.6, 795.2, 0.8, "planB_3"},
    {1748.8, -5201.6, 0.7, "planB_3"},
};

// A trigger must carry each of these keys, though its value may be empty or zero; triggerWith
// later tells a used key from one that is merely present.
const char* const TRIGGER_KEYS[] = {"removeId", "sound",      "camera_zoom",   "event_sound",
                                    "dispose",  "sound_dist", "camera_xofset", "event_sound_level",
                                    "emotion",  "id"};

// Takes the number in the file name, from 1. A missing or broken file makes parse throw, which
// fails the running test.
json readLevel(int number) {
    std::ifstream file(std::string(APP_DIR) + "/assets/levels/level_" + std::to_string(number) +
                       ".json");
    return json::parse(file);
}

json blocksOf(const json& level) { return json::parse(level.at("dataString").get<std::string>()); }

// With exceptions off, broken text gives a discarded value instead of throwing. On that, as on a
// JSON null, contains answers false, but value throws.
json paramsOf(const json& item) {
    return json::parse(item.at("params").get<std::string>(), nullptr, false);
}

// Neither a picture nor a composite item: a body of the world.
bool plainBody(const json& item) { return !item.at("graphic") && !item.at("complex"); }

bool inLibrary(const std::string& body) {
    for (const auto& outline : game::BodyOutline::all())
        if (outline.name == body) return true;
    return false;
}

// What one scene holds, counted over all its blocks.
struct Census {
    // Keeps a reference, so the Emotions object must outlive the census; the tests create it
    // first.
    explicit Census(const game::Emotions& e) : emotions(e) {}
    const game::Emotions& emotions;
    int startClips = 0, startTriggers = 0, gifts = 0, finishPlaces = 0, finishTops = 0;
    std::vector<std::string> pickups, faults, removals;
    std::set<std::string> ids;  // of plain bodies
};

// Sorts an item by its flags in a fixed order: a picture is only counted, a plain body is checked
// against the outline library and the fall line, and just the composite items reach the checks on
// parameters. Problems are collected as text and not asserted here, so one run lists all the
// faults of a scene.
void countItem(const json& item, Census& c) {
    const std::string type = item.at("type");
    const json params = paramsOf(item);
    const std::string where = type + " at " + item.at("x").dump() + "," + item.at("y").dump();
    if (item.at("graphic")) {
        // The comparison adds 1 or 0.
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
    // The contains test comes first because the subscript on a const object needs the key to
    // exist. An empty emotion means none is wanted and is no fault.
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
        // Only noted here, because the body to remove may stand in a later block; the caller
        // compares once the whole scene is counted.
        if (params.value("removeId", "") != "") c.removals.push_back(params["removeId"]);
    }
}

void countIds(const json& item, Census& c) {
    const json params = paramsOf(item);
    // Pictures and composite items are left out, so a trigger whose removeId names one of them
    // fails the scene test.
    if (plainBody(item) && params.is_object() && params.contains("id"))
        c.ids.insert(params["id"].get<std::string>());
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
        // The defaults given to value match the marks for an absent key in the table, so a key
        // that appears or disappears is noticed. A stored zoom of 0 would read the same as no key.
        EXPECT_EQ(setup.value("camera_zoom", 0.0), t.zoom);
        EXPECT_EQ(setup.value("bacground_planb", ""), t.planb ? t.planb : "");

        const json blocks = blocksOf(level);
        ASSERT_FALSE(blocks.empty());
        const std::string first = blocks[0].at("name");
        EXPECT_TRUE(first != "ground0" && first != "ground1") << "entry 0 has no ground";
        Census c(emotions);
        for (const json& block : blocks)
            for (const json& item : block.at("itemsArray")) {
                countItem(item, c);
                countIds(item, c);
            }
        // Runs after the loop over all blocks, when the set of ids is complete.
        for (const auto& id : c.removals)
            EXPECT_TRUE(c.ids.count(id)) << "a trigger removes " << id << ", which no body is";
        EXPECT_EQ(c.startClips, 1);
        EXPECT_EQ(c.startTriggers, 1);
        EXPECT_EQ(c.gifts, 3);
        EXPECT_EQ(c.finishPlaces, 1);
        EXPECT_EQ(c.finishTops, 1);
        // Compared with an empty list and not merely tested for emptiness, so that a failure
        // prints the faults themselves.
        EXPECT_EQ(c.faults, std::vector<std::string>{});
    }
}

TEST(LevelFiles, TheNineTogetherHoldOnePickupForEachLockedChoice) {
    const game::Emotions emotions;
    std::map<std::string, int> pickups;
    for (int n = 1; n <= LEVELS; ++n) {
        Census c(emotions);
        // The block list is a value of its own, parsed from the text, so it lives through the loop
        // although the level it came from is already gone.
        for (const json& block : blocksOf(readLevel(n)))
            for (const json& item : block.at("itemsArray")) countItem(item, c);
        for (const auto& key : c.pickups) ++pickups[key];
    }
    std::map<std::string, int> expected;
    for (const auto& key : game::LockedItemsMgr::defaultLocked()) expected[key] = 1;
    // Comparing whole maps catches three mistakes at once: a locked choice with no pickup is
    // missing, one placed twice counts 2 against 1, and a pickup for anything else is an extra
    // entry.
    EXPECT_EQ(pickups, expected);
}

namespace {

// True when the key is put to use: a text that is not empty or a number other than 0. Presence
// proves nothing, since triggers carry their unused keys too; a camera_xofset of 0 does not count.
// An absent key reads as null and gives false.
bool triggerWith(const json& item, const char* key) {
    if (item.at("type") != "trigger") return false;
    const json value = paramsOf(item).value(key, json());
    return value.is_string() ? !value.get<std::string>().empty()
                             : value.is_number() && value.get<double>() != 0;
}

bool oneOf(const json& item, std::initializer_list<const char*> types) {
    for (const char* type : types)
        if (item.at("type") == type) return true;
    return false;
}

// The test is a plain function pointer, so the lambdas in the table must not capture anything.
struct KindInScenes {
    const char* kind;
    bool (*is)(const json& item);
    std::set<int> scenes;  // the level numbers that hold at least one
};

// Each kind the world builder and the composite-item factory make, and where a child meets it.
const KindInScenes KINDS[] = {
    {"hanging chain", [](const json& i) { return i.at("type") == "chain"; }, {2, 5, 6}},
    {"swinging pinned stick", [](const json& i) { return i.at("type") == "stick3"; }, {1}},
    {"swinging bone", [](const json& i) { return i.at("type") == "kaulas"; }, {6}},
    {"plain stick",
     [](const json& i) {
         // Asks for plain bodies, so a picture or composite item of the same type is not counted.
         return plainBody(i) && oneOf(i, {"stick", "stick2", "stick4"});
     },
     {1, 2, 3, 4, 8}},
    {"wooden body the car knocks",
     [](const json& i) {
         // Takes a narrower view than the plain sticks, requiring isDynamic, and a wider one in
         // its types: stick3 and stump count as well.
         return plainBody(i) && i.at("isDynamic") &&
                oneOf(i, {"stick", "stick2", "stick3", "stick4", "stump"});
     },
     {1, 2, 3, 8}},
    {"arrow clip",
     [](const json& i) { return i.at("type") == "animation_ArrowAni"; },
     {1, 3, 5, 7, 9}},
    {"empty body", [](const json& i) { return plainBody(i) && i.at("type") == "empty"; }, {1}},
    {"far-plane decoration",
     [](const json& i) {
         // Parameters may be null or unreadable here, so is_object is asked before value, which
         // would throw.
         const json params = paramsOf(i);
         return i.at("graphic") && params.is_object() && params.value("plan", "") == "b2";
     },
     {4, 5, 6, 7}},
    {"trigger that removes a body",
     [](const json& i) { return triggerWith(i, "removeId"); },
     {1, 5}},
    {"trigger that moves the camera",
     [](const json& i) { return triggerWith(i, "camera_xofset"); },
     {9}},
    {"trigger that zooms the camera",
     [](const json& i) { return triggerWith(i, "camera_zoom"); },
     {3, 9}},
    {"trigger that shows an emotion",
     [](const json& i) { return triggerWith(i, "emotion"); },
     {2, 3, 4, 8, 9}},
};

}  // namespace

TEST(LevelFiles, EveryKindOfItemIsMetInTheScenesThatHoldIt) {
    // The files are read once into memory, level n at n - 1, and each kind is then tried on these
    // lists without parsing the levels again.
    std::vector<json> items[LEVELS];
    for (int n = 1; n <= LEVELS; ++n)
        for (const json& block : blocksOf(readLevel(n)))
            for (const json& item : block.at("itemsArray")) items[n - 1].push_back(item);
    for (const auto& kind : KINDS) {
        std::set<int> scenes;
        for (int n = 1; n <= LEVELS; ++n)
            for (const json& item : items[n - 1])
                if (kind.is(item)) scenes.insert(n);
        // The sets must be equal, so a kind that turns up in a new scene fails just as one that
        // vanishes from an old one. Moving items between levels means updating the table.
        EXPECT_EQ(scenes, kind.scenes) << kind.kind;
    }
}
