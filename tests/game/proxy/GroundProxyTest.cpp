/*
 * Loads scenes through the proxy and judges both the record handed to the callback and the lines
 * logged on the way. Small builders make a sound level as JSON, with the block list held as text
 * inside it, and the tests damage or stretch one part at a time. The fixture points the app
 * directory at a temporary folder and catches the log. A scene index counts from 0 and its file
 * from 1, so get(2) reads level_3.json. An answer may come after the request returns, so the tests
 * drain pending work until the callback has run.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/app/Files.h"
#include "engine/assets/AssetManager.h"
#include "game/log.h"
#include "game/proxy/GroundData2.h"
#include "game/proxy/GroundProxy.h"
#include "tests/support/Drain.h"

namespace fs = std::filesystem;
using game::GroundData2;
using game::GroundProxy;
using nlohmann::json;

namespace {

// The params argument is JSON kept as text, so its default is the four letters null and not a JSON
// null.
json item(const std::string& type, const std::string& params = "null") {
    return {{"type", type},
            {"x", 10},
            {"y", 20},
            {"scaleX", 1},
            {"scaleY", 1},
            {"rotation", 0},
            {"isDynamic", false},
            {"graphic", false},
            {"complex", false},
            {"planb", 1},
            {"params", params},
            {"cowsObs", false},
            {"index", 0},
            {"paramsObject", json::object()},
            {"destroyed", false},
            {"scale", 1}};
}

// The blocks go in as dumped text, so a reader parses twice: the file, then dataString. A test can
// therefore break the inner list while the outer file stays sound.
json level(json blocks, json setup = json::object()) {
    return {{"startPos", {{"x", 673.6}, {"y", 386}, {"length", 0}}},
            {"finishPos", {{"x", 0}, {"y", 0}, {"length", 0}}},
            {"setup", setup},
            {"finishBlock", 0},
            {"dataString", blocks.dump()}};
}

// `n` blocks of `items` bricks each, every brick with its numbers alone.
json blocks(int n, int items = 1) {
    // Levels made of this brick are expected to load, so the flags and params it lacks are
    // optional to the loader. The x is not, as the case that erases it shows.
    const json brick = {{"type", "brick"}, {"x", 10},       {"y", 20},   {"scaleX", 1},
                        {"scaleY", 1},     {"rotation", 0}, {"planb", 1}};
    json list = json::array();
    // Ids follow the position in the list, which lets a test recognise at(4) by its text, "ground4
    // 4".
    for (int i = 0; i < n; ++i)
        list.push_back({{"id", i}, {"name", "ground4"}, {"itemsArray", json::array()}});
    for (auto& block : list)
        for (int j = 0; j < items; ++j) block["itemsArray"].push_back(brick);
    return list;
}

// One block whose one item has `key` set to `value`.
json withItem(const std::string& key, json value) {
    json list = blocks(1);
    // The subscript adds the key when the brick lacks it, as with params, and replaces the value
    // otherwise, as with x.
    list[0]["itemsArray"][0][key] = std::move(value);
    return level(list);
}

class Levels : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's files.
        dir = fs::temp_directory_path() / ("levels-test-" + std::to_string(::getpid()));
        fs::create_directories(dir / "assets/levels");
        engine::app::Files::setAppDir(dir);
        game::debugSink() = [this](const std::string& line) { lines.push_back(line); };
    }
    void TearDown() override {
        // The sink captures this fixture, so it is dropped before the fixture and its lines are
        // destroyed.
        game::debugSink() = nullptr;
        engine::app::Files::setAppDir({});
        // Deletes by dir and not by the app directory, which the last test points at the shipped
        // files.
        fs::remove_all(dir);
    }
    void write(int number, const std::string& text) {
        // The stream is a temporary, so the file is flushed and closed when this statement ends,
        // before a scene is asked for.
        std::ofstream(dir / "assets/levels" / ("level_" + std::to_string(number) + ".json"))
            << text;
    }
    // Asks for a scene and waits for its answer.
    GroundData2* get(int index) {
        bool answered = false;
        GroundData2* result = nullptr;
        proxy.getScene(index, [&](GroundData2* record) {
            answered = true;
            result = record;
        });
        // A null result alone could mean a refused level or no answer at all, so the wait is
        // checked by itself. ASSERT_TRUE would not compile here, because it returns void from a
        // function that returns a pointer.
        EXPECT_TRUE(testsupport::drainUntil([&] { return answered; }));
        return result;
    }
    bool said(const std::string& part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    fs::path dir;
    std::vector<std::string> lines;
    engine::assets::AssetManager assets;
    bool ready = false;
    // Stays the last member. Its ready callback writes to the flag above, whose initialiser must
    // already have run, and being destroyed first it goes while the assets it was given still
    // exist.
    GroundProxy proxy{assets, true, [this] { ready = true; }};
};

}  // namespace

TEST_F(Levels, ASceneIsReadOnceAndItsBlocksRepeat) {
    EXPECT_TRUE(ready);
    EXPECT_EQ(GroundProxy::instance, &proxy);
    write(3, level(blocks(10), {{"camera_zoom", 0.75}, {"bacground_planb", "planB_3"}}).dump());
    GroundData2* first = get(2);
    ASSERT_NE(first, nullptr);
    // With the file gone, the second request can only be answered from memory.
    fs::remove(dir / "assets/levels/level_3.json");
    bool atOnce = false;
    proxy.getScene(2, [&](GroundData2* record) { atOnce = record == first; });
    EXPECT_TRUE(atOnce);  // from the cache, before getScene returns

    EXPECT_DOUBLE_EQ(first->startPos.x, 673.6);
    // A negative index mirrors and does not wrap: among ten blocks -3 gives block 3, where
    // wrapping would give 7. Past the end it wraps, so 12 gives block 2.
    EXPECT_EQ(&first->at(-3), &first->at(3));
    EXPECT_EQ(&first->at(12), &first->at(2));
    EXPECT_EQ(first->at(4).toString(), "ground4 4");
    EXPECT_DOUBLE_EQ(first->cameraZoom(), 0.75);
    EXPECT_EQ(first->backgroundPlanB(), "planB_3");

    // The cache hands out the same record again, so a destroyed mark would outlast a replay if
    // renew did not clear it.
    first->at(1).itemsArray[0].destroyed = true;
    first->renew();
    EXPECT_FALSE(first->at(1).itemsArray[0].destroyed);
}

TEST_F(Levels, SceneTuningFallsBackToItsDefaults) {
    struct Case {
        json setup;
        double zoom;
        const char* planB;
    };
    // A zoom of 0, an unknown plan name or a value of the wrong type each falls back by itself:
    // the third case keeps its 0.7 although planB_9 is replaced. None of them stops the level from
    // loading.
    const Case cases[] = {
        {json::object(), 1, "planB_4"},
        {{{"camera_zoom", 0}, {"bacground_planb", "planB_2"}}, 1, "planB_2"},
        {{{"camera_zoom", 0.7}, {"bacground_planb", "planB_9"}}, 0.7, "planB_4"},
        {{{"camera_zoom", "big"}, {"bacground_planb", 3}}, 1, "planB_4"},
    };
    // Each case gets its own file number, since a repeated index would be answered with the cached
    // record of the case before.
    int number = 1;
    for (const Case& c : cases) {
        write(number, level(blocks(1), c.setup).dump());
        GroundData2* record = get(number - 1);
        ASSERT_NE(record, nullptr) << number;
        EXPECT_DOUBLE_EQ(record->cameraZoom(), c.zoom) << number;
        EXPECT_EQ(record->backgroundPlanB(), c.planB) << number;
        ++number;
    }
}

TEST_F(Levels, ItemParametersAreAlwaysAnObject) {
    json list = json::array();
    list.push_back({{"id", 0},
                    {"name", "ground4"},
                    {"itemsArray",
                     {item("gift", "{\"emotion\":\"EJ_3\"}"), item("brick", "null"),
                      item("stick3", "{oops"), item("oneway", "")}}});
    write(1, level(list).dump());
    GroundData2* record = get(0);
    ASSERT_NE(record, nullptr);
    const auto& items = record->at(0).itemsArray;
    EXPECT_EQ(items[0].paramsObject.value("emotion", ""), "EJ_3");
    for (size_t i = 1; i < 4; ++i) EXPECT_TRUE(items[i].paramsObject.empty()) << i;
    int wrong = 0;
    for (const auto& line : lines) wrong += line == "Wrong params: stick3 :: {oops";
    // Only the text that does not parse is reported. The "null" and the empty text become empty
    // parameters without a line, hence the total of one below.
    EXPECT_EQ(wrong, 1);
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(Levels, AFileThatCannotBePlayedGivesOneLineAndNoRecord) {
    json noNumber = blocks(1);
    noNumber[0]["itemsArray"][0].erase("x");
    json noStart = level(blocks(1));
    noStart.erase("startPos");
    json notList = level(blocks(1));
    notList["dataString"] = "{\"a\": 1}";
    json badList = level(blocks(1));
    badList["dataString"] = "[{";
    // Written as text because no double can hold 1e8000. The 1e300 used elsewhere does fit a
    // double, so it parses and is refused by the range checks instead.
    json hugeNumber = level(blocks(1));
    hugeNumber["dataString"] = "[{\"id\": 1e8000}]";
    json farStart = level(blocks(1));
    farStart["startPos"]["y"] = 1e300;
    // Past the byte bound by blanks alone: a sound file in every other way.
    const std::string padded = level(blocks(1)).dump() + std::string(1 << 20, ' ');
    struct Case {
        std::string text;  // empty: no file at all
        std::string says;
    };
    // The row order matters: row i is written as level_(i+1).json and several expected texts name
    // that file, so a row put in the middle shifts them. The counts sit just past their bounds,
    // 1025 blocks against 1024 and 257 items against 256. In the 17 blocks of 250, each block is
    // within its own bound and the first 16 hold 4000 items, so block [16] is the one that passes
    // 4096.
    const std::vector<Case> cases = {
        {"", "level_1.json: missing"},
        {"{not json", "level_2.json: missing"},
        {badList.dump(), "level_3.json: dataString"},
        {notList.dump(), "expected an array"},
        {level(json::array()).dump(), "the block list is empty"},
        {level(noNumber).dump(), ".x: missing"},
        {noStart.dump(), "level_7.json: startPos: missing"},
        {hugeNumber.dump(), "the JSON does not parse: number overflow parsing '1e8000'"},
        {padded, "level_9.json: " + std::to_string(padded.size()) +
                     " bytes, more than the 1048576 a level file may hold"},
        {level(blocks(1025)).dump(), "level_10.json: dataString: 1025 blocks, more than the 1024"},
        {level(blocks(2, 257)).dump(),
         "[0].itemsArray: 257 items, more than the 256 a block may hold"},
        {level(blocks(17, 250)).dump(), "[16]: more than the 4096 items a level may hold"},
        {withItem("x", 1e300).dump(), "[0].itemsArray[0].x: expected a number from -1e+06 to"},
        {withItem("scaleY", -1e300).dump(), ".scaleY: expected a number from -1000 to 1000"},
        {withItem("rotation", 1e300).dump(), ".rotation: expected a number from -1e+06"},
        {farStart.dump(), "level_16.json: startPos.y: expected a number from -1e+06 to 1e+06"},
        {level(blocks(1), {{"camera_zoom", 1e300}}).dump(), "setup.camera_zoom: expected a"},
        {level(blocks(1), {{"stageColor", 1e300}}).dump(), "setup.stageColor: expected a"},
        {withItem("params", "{\"camera_xofset\": 1e300}").dump(),
         ".params: camera_xofset: expected a number from -1e+06 to 1e+06"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].says);
        int number = int(i) + 1;
        if (!cases[i].text.empty()) write(number, cases[i].text);
        // Cleared for each case, so that the count of one below covers this load alone.
        lines.clear();
        EXPECT_EQ(get(number - 1), nullptr);
        EXPECT_TRUE(said(cases[i].says)) << (lines.empty() ? "" : lines.back());
        EXPECT_EQ(lines.size(), 1u);
        // A refused level must leave no entry in the cache, not even a null one.
        EXPECT_FALSE(proxy.scenes.count(number - 1));
    }
}

TEST_F(Levels, ALaterRequestReplacesAPendingOne) {
    write(1, level(blocks(1)).dump());
    write(2, level(blocks(2)).dump());
    int firstCalls = 0;
    GroundData2* second = nullptr;
    // Nothing is drained between the two requests, so the first is still waiting when the second
    // arrives.
    proxy.getScene(0, [&](GroundData2*) { ++firstCalls; });
    proxy.getScene(1, [&](GroundData2* record) { second = record; });
    ASSERT_TRUE(testsupport::drainUntil([&] { return second != nullptr; }));
    // Gives a late first answer time to show itself before the zero is checked. The result is
    // ignored, because whether both levels end up cached is not what is tested.
    testsupport::drainUntil([&] { return proxy.scenes.size() == 2; }, 2);
    EXPECT_EQ(firstCalls, 0);
    EXPECT_EQ(second->size(), 2u);
}

TEST_F(Levels, TheShippedFirstLevelIsPlayable) {
    engine::app::Files::setAppDir(APP_DIR);
    GroundData2* record = get(0);
    ASSERT_NE(record, nullptr);
    EXPECT_GE(record->size(), 3u);
    EXPECT_DOUBLE_EQ(record->startPos.x, 673.6);
    EXPECT_DOUBLE_EQ(record->startPos.y, 386);
    EXPECT_DOUBLE_EQ(record->cameraZoom(), 1);
    EXPECT_EQ(record->backgroundPlanB(), "planB_4");
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(lines.empty()) << lines.front();
}
