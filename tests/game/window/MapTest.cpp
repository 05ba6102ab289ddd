// The map of scenes built from the baked first two asset groups and the shipped layout table, on
// a stage of its own, with its progress in a store of its own: finish sequences, restores from
// stored records good and bad, a failed flush, the opening burst and taps the cover swallows.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimationClock.h"
#include "engine/anim/TweenManager.h"
#include "engine/app/Timers.h"
#include "engine/display/Stage.h"
#include "engine/store/Store.h"
#include "game/Services.h"
#include "game/editor/TransformEditor.h"
#include "game/log.h"
#include "game/tools/display/SimpleButton.h"
#include "game/tools/utils/SoundManager.h"
#include "game/tools/utils/Time.h"
#include "game/view/Star.h"
#include "game/window/Map.h"
#include "game/window/MapButton.h"
#include "tests/game/utils/BakedGroups.h"
#include "tests/store/TempDir.h"
#include "tests/support/RectChecks.h"

using engine::display::TouchPhase;
using game::Map;
using game::MapButton;
using nlohmann::json;

namespace {

// The map gets a 480 by 320 screen, while the fixture's stage is twice that in both directions, so
// bounds measured on the stage are compared with 2 * W by 2 * H.
constexpr float W = 480, H = 320;
constexpr int SCENES = Map::SCENES;

struct Finish {
    int scene, gifts;
};

// The stored list in short: per element "-" absent, "U" unlocked alone, "F<gifts>" finished,
// "?" anything else.
std::string describe(const std::optional<json>& stored) {
    // An absent key gives "none", which keeps it apart from a stored empty list, whose description
    // is the empty string.
    if (!stored) return "none";
    std::string text;
    for (const json& e : *stored) {
        if (!text.empty()) text += ' ';
        // Null has to be tested first, because json::value throws on anything that is not an
        // object.
        if (e.is_null())
            text += '-';
        else if (e.value("finished", false))
            text += "F" + std::to_string(e.value("gifts", -1));
        else if (e.value("unlocked", false) && e.size() == 1)
            text += 'U';
        else
            text += '?';
    }
    return text;
}

// Buttons of the map with a property, as a set of scene indices.
template <class P>
std::set<int> buttonsWhere(const Map& map, P property) {
    std::set<int> found;
    for (int i = 0; i < SCENES; ++i)
        if (property(map.button(i))) found.insert(i);
    return found;
}

// Half-open: range(0, 4) is {0, 1, 2, 3}, and the set is empty when from is not below to.
std::set<int> range(int from, int to) {
    std::set<int> s;
    for (int i = from; i < to; ++i) s.insert(i);
    return s;
}

// The baked assets are loaded once for the suite; the stage, folder, store and clock are new for
// each test. A test calls makeMap first, since finish works on the map it leaves behind, and then
// moves time on by hand with advance.
class MapTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        baked = new BakedGroups();
        // A failed ASSERT returns from here at once, so the lines below can rely on both groups
        // being loaded.
        ASSERT_TRUE(baked->load(game::AssetsOrganizer::START_ASSETS));
        ASSERT_TRUE(baked->load(game::AssetsOrganizer::GARAGE));
        game::TransformEditor::instance().setData(*baked->assets->getObject("data"));
        // A plain static pointer into the baked assets, so TearDownTestSuite clears it before it
        // deletes them.
        game::Star::assets = baked->assets.get();
    }
    static void TearDownTestSuite() {
        game::TransformEditor::instance().setData(json::object());
        game::Star::assets = nullptr;
        delete baked;
    }
    void SetUp() override {
        game::Time::clearAllDelays();
        // The timers are shared by the whole process, but each test counts from 10'000 ms again,
        // so they are brought to this test's clock before a map can schedule anything.
        engine::app::Timers::shared().update(nowMs);
        game::SoundManager::init(baked->assets.get());
    }
    void TearDown() override {
        // Members are destroyed in reverse order, so the store and the folder would go before the
        // stage. Emptying the stage here takes the map off while both still exist.
        stage.removeChildren();
        game::Time::clearAllDelays();
        game::SoundManager::init(nullptr);
    }

    // A map on the stage over the store's current content (written first when given).
    Map& makeMap(const std::optional<json>& stored = std::nullopt) {
        // From the second call on there is an old map to take off, which lets one test build
        // several maps in turn on the same stage.
        if (map) stage.removeChild(map);
        // A new Store over the same folder finds what earlier maps of this test left in the file.
        // Without a stored argument the map therefore continues from that content, and starts
        // empty only if the folder is empty.
        store = std::make_unique<engine::store::Store>("map_state", dir.path());
        if (stored) {
            store->set(Map::STORE_KEY, *stored);
            EXPECT_TRUE(store->flush());
        }
        map = stage.add<Map>(game::Services{.assets = *baked->assets, .screen = {0, 0, W, H}},
                             *store);
        return *map;
    }
    // What a fresh connection reads from the file.
    std::optional<json> onDisk() const {
        // The temporary store shares no memory with the test's own, so a value that was set but
        // not flushed does not show up here.
        return engine::store::Store("map_state", dir.path()).get(Map::STORE_KEY);
    }

    void advance(double seconds) {
        // The small bound absorbs rounding: taking 0.05 off 0.35 seven times may leave a tiny
        // positive rest, which would otherwise cost an eighth step. Time moves in whole steps, so
        // an amount that is not a multiple of STEP is rounded up.
        for (; seconds > 1e-9; seconds -= STEP) {
            engine::anim::TweenManager::shared().advanceTime(STEP);
            engine::anim::AnimationClock::shared().advanceTime(STEP);
            // Tweens, the animation clock and the timers advance together, the timers by 50 ms a
            // step, so delayed calls and animations keep the same time.
            engine::app::Timers::shared().update(nowMs += int64_t(STEP * 1000));
        }
    }
    void finish(Finish f) {
        map->finishScene(f.scene, f.gifts);
        // Long enough for the cover to go again, so callers see the map after the return. A test
        // that wants to look in between calls finishScene itself.
        advance(0.35);
    }
    void tap(const engine::display::DisplayObject& target) {
        // The tap lands on the target's own origin, so it suits only targets whose touchable area
        // covers that point. Both phases come at the same moment and place, with no time passing
        // between them.
        const auto p = target.localToGlobal({0, 0});
        stage.processTouch(1, TouchPhase::Began, p.x, p.y);
        stage.processTouch(1, TouchPhase::Ended, p.x, p.y);
    }

    static constexpr double STEP = 0.05;
    static inline BakedGroups* baked = nullptr;
    engine::display::Stage stage{2 * W, 2 * H};
    // Declared before the store, so the store is closed before its folder is removed.
    TempDir dir;
    std::unique_ptr<engine::store::Store> store;
    // Set by makeMap to the map it added to the stage; null until then.
    Map* map = nullptr;
    // The test's clock in milliseconds, moved only by advance.
    int64_t nowMs = 10'000;
};

}  // namespace

TEST_F(MapTest, FinishSequencesAdvanceTheProgressOpenScenesAndStoreEachFinish) {
    // count is expected from both activePoints and lastPoint; badges are what the buttons show,
    // which can differ from the gifts in stored.
    struct Case {
        const char* name;
        std::vector<Finish> finishes;
        int count;
        std::set<int> open;
        std::vector<int> badges;  // of scenes 0 to 3
        const char* stored;
    };
    // A finish moves the count by one unless the scene lies below it: scene 3 twice goes 0, 1, 2,
    // while scene 0 after two finishes leaves it at 2. Four scenes are open from the start, and
    // four finishes open a fifth. Finishing again with fewer gifts lowers the stored number but
    // not the badges: scene 0 with 3 and then 1 shows 3 and stores F1. After the ninth scene the
    // list still gains a tenth entry, "U".
    const Case cases[] = {
        {"in order",
         {{0, 1}, {1, 2}, {2, 3}, {3, 0}},
         4,
         range(0, 5),
         {1, 2, 3, 0},
         "F1 F2 F3 F0 U"},
        {"scene 3 first, twice", {{3, 2}, {3, 1}}, 2, range(0, 4), {0, 0, 0, 2}, "- - - F1 U"},
        {"an older scene again", {{0, 3}, {1, 0}, {0, 1}}, 2, range(0, 4), {3, 0, 0, 0}, "F1 F0 U"},
        {"all nine, then the last and an older one again",
         {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 2}, {8, 3}, {5, 0}},
         9,
         range(0, 9),
         {1, 1, 1, 1},
         "F1 F1 F1 F1 F1 F0 F1 F1 F3 U"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The store is closed before its folder is deleted, and the empty folder made anew, so no
        // case inherits the progress of the one before.
        store.reset();
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directories(dir.path());
        makeMap();
        for (Finish f : c.finishes) finish(f);
        EXPECT_EQ(map->activePoints(), c.count);
        EXPECT_EQ(map->lastPoint(), c.count);
        EXPECT_EQ(buttonsWhere(*map, [](const MapButton& b) { return b.isOpen(); }), c.open);
        EXPECT_EQ(buttonsWhere(*map, [](const MapButton& b) { return b.pin().visible(); }), c.open)
            << "only open buttons show";
        for (int i = 0; i < 4; ++i) EXPECT_EQ(map->button(i).giftCount(), c.badges[size_t(i)]);
        // Read through a fresh connection, so this also shows that the finishes were flushed and
        // not just set.
        EXPECT_EQ(describe(onDisk()), c.stored);
        EXPECT_EQ(map->cover(), nullptr) << "the map came back";
    }
}

TEST_F(MapTest, RestoresTheUnbrokenRunOfUnlockedScenesAndPassesOverMalformedEntries) {
    // nlohmann turns a braced list of pairs that start with a string into an object; the lists
    // below go through json::array so that they stay arrays.
    const json f1 = {{"finished", true}, {"gifts", 1}, {"unlocked", true}};
    const json u = {{"unlocked", true}};
    struct Case {
        const char* name;
        std::optional<json> stored;
        int count;
        std::set<int> shown;
        std::set<int> wobbling;   // a second after the map was made
        std::vector<int> badges;  // of scenes 0 to 4
    };
    // "first start" has to stay at the top: it writes nothing, so after another case it would find
    // that case's list in the folder. The count is the run of finished entries from index 0,
    // capped at nine: f1, u, null, f1 gives 1, because the run ends at entry 1. Where the entry
    // after the run is malformed, nothing wobbles.
    const Case cases[] = {
        {"first start", std::nullopt, 0, range(0, 4), {0}, {0, 0, 0, 0, 0}},
        {"two finished, the third unlocked",
         json::array({{{"finished", true}, {"gifts", 3}, {"unlocked", true}}, f1, u}),
         2,
         range(0, 4),
         {2},
         {3, 1, 0, 0, 0}},
        {"five finished",
         json::array({f1, f1, f1, f1, f1, u}),
         5,
         range(0, 6),
         {5},
         {1, 1, 1, 1, 1}},
        {"no entry 0", json::array({nullptr, f1, f1, f1, u}), 0, range(0, 4), {0}, {0, 0, 0, 0, 0}},
        {"entries after a gap",
         json::array({f1, u, nullptr, f1, u}),
         1,
         range(0, 4),
         {1},
         {1, 0, 0, 0, 0}},
        {"missing gifts",
         json::array({{{"finished", true}, {"unlocked", true}}, u}),
         1,
         range(0, 4),
         {1},
         {0, 0, 0, 0, 0}},
        {"not a list", json{{"0", f1}}, 0, range(0, 4), {0}, {0, 0, 0, 0, 0}},
        {"wrong types stop the run",
         json::array({f1, {{"finished", "yes"}, {"unlocked", true}}, f1}),
         1,
         range(0, 4),
         {},
         {1, 0, 0, 0, 0}},
        {"a number, gifts out of range",
         json::array({f1, {{"finished", true}, {"gifts", 7}, {"unlocked", true}}, 5}),
         1,
         range(0, 4),
         {},
         {1, 0, 0, 0, 0}},
        {"twelve entries",
         json::array({f1, f1, f1, f1, f1, f1, f1, f1, f1, f1, f1, f1}),
         9,
         range(0, 9),
         {},
         {1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeMap(c.stored);
        EXPECT_EQ(map->activePoints(), c.count);
        EXPECT_EQ(map->lastPoint(), c.count);
        EXPECT_EQ(buttonsWhere(*map, [](const MapButton& b) { return b.pin().visible(); }),
                  c.shown);
        // Right after a restore the next scene may show without being open yet: with five
        // finished, pins 0 to 5 are visible but only buttons 0 to 4 are open.
        EXPECT_EQ(buttonsWhere(*map, [](const MapButton& b) { return b.isOpen(); }),
                  range(0, std::max(4, c.count)));
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(map->button(i).giftCount(), c.badges[size_t(i)]) << "scene " << i;
            // Badges fill from index 0, so a count of 1 shows badge 0 and hides the rest.
            for (int b = 0; b < MapButton::MAX_GIFTS; ++b)
                EXPECT_EQ(map->button(i).badge(b).visible(), b < c.badges[size_t(i)]);
        }
        ASSERT_NE(map->cover(), nullptr);
        EXPECT_FLOAT_EQ(map->cover()->alpha(), 1) << "black until shown";
        // One step past the second after which the wobble starts.
        advance(1.05);
        EXPECT_EQ(buttonsWhere(*map, [](const MapButton& b) { return b.wobbling(); }), c.wobbling);
        if (!c.stored || !c.stored->is_array()) {
            EXPECT_EQ(store->get(Map::STORE_KEY), json::array()) << "an empty list replaces it";
        }
    }
}

TEST_F(MapTest, AFinishOverMalformedEntriesRewritesOnlyThoseItTouches) {
    const json f2 = {{"finished", true}, {"gifts", 2}, {"unlocked", true}};
    // Entry 0 is good, entry 1 is no object, entry 2 carries gifts of the wrong type and entry 3
    // is a number, so finishing scene 1 has bad data at, after and beyond it.
    makeMap(json::array({f2, "junk", {{"unlocked", true}, {"gifts", "x"}}, 4}));
    finish({1, 3});
    // Entry 1 is replaced whole, entry 2 is reset to a plain unlocked one as the scene that
    // follows, and the 4 stays as it was.
    const json expected = json::array(
        {f2, {{"finished", true}, {"gifts", 3}, {"unlocked", true}}, {{"unlocked", true}}, 4});
    EXPECT_EQ(onDisk(), expected);
    EXPECT_EQ(map->activePoints(), 2);
}

// Another connection holding the write lock makes the flush fail.
TEST_F(MapTest, AFailedFlushIsLoggedAndTheProgressIsWrittenWithTheNextFlush) {
    makeMap();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(store->file().c_str(), &other), SQLITE_OK);
    // EXCLUSIVE takes the lock at once; a plain BEGIN would wait for the first statement and leave
    // the file writable.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    std::vector<std::string> lines;
    // The sink is global and the new one refers to the local lines, so the old one must be back
    // before the test ends. No ASSERT stands in between that could return early.
    auto saved = game::debugSink();
    game::debugSink() = [&](const std::string& line) { lines.push_back(line); };
    // Captured and dropped, so that the expected failure does not clutter the test's output.
    testing::internal::CaptureStderr();
    finish({0, 2});
    testing::internal::GetCapturedStderr();
    game::debugSink() = saved;
    // Releases the lock, without which neither onDisk nor the second finish below could work on
    // the file.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    const auto failure = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("Flushing Shared object") != std::string::npos;
    });
    ASSERT_NE(failure, lines.end());
    // nlohmann writes object keys in alphabetical order, which fixes the text searched for. The
    // list is left open because the entry for the next scene follows.
    EXPECT_NE(failure->find(R"("map":[{"finished":true,"gifts":2,"unlocked":true})"),
              std::string::npos)
        << *failure;
    EXPECT_EQ(onDisk(), std::nullopt) << "nothing reached the file";
    EXPECT_EQ(map->activePoints(), 1) << "the progress moved on in memory";
    EXPECT_EQ(map->button(0).giftCount(), 2);

    // A single later flush carries both finishes: F2 from the one that failed and F1 from this
    // one.
    finish({1, 1});
    EXPECT_EQ(describe(onDisk()), "F2 F1 U");
}

TEST_F(MapTest, TheNewestSceneOpensWithAStarBurstAndWobblesAfterTheReturn) {
    makeMap();
    // Three finishes still leave just the first four scenes open, so finishing scene 3 is the
    // first to open a new one, button 4.
    for (int scene = 0; scene < 3; ++scene) finish({scene, 0});
    MapButton& fourth = map->button(4);
    // Called directly rather than through finish, to look at the button while the cover is still
    // there.
    map->finishScene(3, 3);
    EXPECT_FALSE(fourth.pin().visible());
    advance(0.3);
    ASSERT_TRUE(fourth.isOpen()) << "opened when the cover has gone";
    EXPECT_TRUE(fourth.wobbling());
    EXPECT_LT(fourth.pin().scaleX(), 0.5f) << "growing in";
    EXPECT_FLOAT_EQ(fourth.scaleX(), 0.9f);
    advance(0.4);
    std::vector<const game::Star*> stars;
    for (int i = 0; i < fourth.numChildren(); ++i)
        if (auto* star = dynamic_cast<const game::Star*>(fourth.getChildAt(i)))
            stars.push_back(star);
    // An ASSERT, as stars[0] and stars[4] are read below.
    ASSERT_EQ(stars.size(), size_t(MapButton::SPARKS));
    const int pin = fourth.getChildIndex(&fourth.pin());
    // A lower child index is drawn earlier, so the stars fly out from behind the pin.
    for (const game::Star* star : stars) EXPECT_LT(fourth.getChildIndex(star), pin);
    for (int b = 0; b < MapButton::MAX_GIFTS; ++b)
        EXPECT_GT(fourth.getChildIndex(&fourth.badge(b)), pin) << "the badges above the pin";
    advance(0.1);
    // Star 0 flies at 0 degrees, straight to the right. Star 4 is at 96, which makes 24 degrees a
    // star; with y growing downwards it moves down and, the cosine being slightly negative, a
    // little to the left.
    EXPECT_GT(stars[0]->x(), 0);
    EXPECT_NEAR(stars[0]->y(), 0, 1e-3);
    EXPECT_GT(stars[4]->y(), 0) << "96 degrees: downwards";
    EXPECT_LT(stars[4]->x(), 0);
    advance(2);
    EXPECT_EQ(fourth.numChildren(), 1 + MapButton::MAX_GIFTS) << "the stars went back";
    EXPECT_FLOAT_EQ(fourth.pin().scaleX(), 1);

    // Badges pop in a second after the return and never drop during the run.
    MapButton& third = map->button(3);
    EXPECT_EQ(third.giftCount(), 3);
    for (int b = 0; b < 3; ++b) EXPECT_TRUE(third.badge(b).visible());
    finish({3, 1});
    EXPECT_EQ(third.giftCount(), 3);
    EXPECT_EQ(describe(onDisk()), "F0 F0 F0 F1 U");
}

// Every scene finished with three gifts: each badge stands on its own, over its pin's head rather
// than on its tip, and on the screen.
TEST_F(MapTest, EveryGiftBadgeStandsApartFromTheOthersAndOffThePinsTip) {
    json stored = json::array();
    for (int i = 0; i < SCENES; ++i)
        stored.push_back({{"finished", true}, {"gifts", 3}, {"unlocked", true}});
    makeMap(stored);
    const engine::render::Rect screen{0, 0, 2 * W, 2 * H};
    for (int i = 0; i < SCENES; ++i) {
        const MapButton& button = map->button(i);
        ASSERT_EQ(button.giftCount(), 3);
        for (int b = 0; b < MapButton::MAX_GIFTS; ++b) {
            SCOPED_TRACE("scene " + std::to_string(i) + ", badge " + std::to_string(b));
            const engine::display::Image& badge = button.badge(b);
            // Measured in the button's own coordinates, where y grows downwards: a bottom edge of
            // at most 0 puts the whole badge above the button's origin.
            EXPECT_LE(badge.bounds(&button).bottom(), 0) << "above the pin's head, off its tip";
            const engine::render::Rect onScreen = badge.bounds(&stage);
            EXPECT_TRUE(testsupport::inside(onScreen, screen));
            // Comparing only with lower indices tests each pair once: 1 with 0, then 2 with 0 and
            // 1.
            for (int other = 0; other < b; ++other)
                EXPECT_FALSE(testsupport::overlap(onScreen, button.badge(other).bounds(&stage)));
        }
    }
}

TEST_F(MapTest, ATapLeadsToOneSceneAndTheCoverSwallowsEveryOtherTap) {
    makeMap();
    std::vector<std::pair<int, std::string>> selected;
    int garages = 0;
    map->onSceneSelect = [&](int scene, const std::string& car) {
        selected.emplace_back(scene, car);
    };
    map->openGarage = [&] { ++garages; };
    map->show();
    // No time has passed since show, so the cover is still fully black.
    tap(map->button(1));
    EXPECT_TRUE(selected.empty()) << "still black: the tap does not reach the map";
    advance(0.55);
    ASSERT_EQ(map->cover(), nullptr);

    // Scene 0 starts its wobble a second after the map was made and swings a second later; a tap
    // mid-swing levels it.
    advance(1.5);
    MapButton& first = map->button(0);
    ASSERT_TRUE(first.wobbling());
    // The swing must be under way here, or the check for a rotation of 0 further down would prove
    // nothing.
    ASSERT_NE(first.pin().rotation(), 0);
    tap(first);
    EXPECT_FALSE(first.wobbling());
    ASSERT_NE(map->cover(), nullptr);
    // The new cover starts fully transparent, yet it already has to swallow the two taps that
    // follow.
    EXPECT_FLOAT_EQ(map->cover()->alpha(), 0);
    tap(map->button(2));
    tap(map->garagePoint());
    advance(0.55);
    EXPECT_EQ(selected, (std::vector<std::pair<int, std::string>>{{0, "bus1"}}));
    EXPECT_EQ(garages, 0);
    EXPECT_FLOAT_EQ(map->cover()->alpha(), 1) << "black for the return";
    EXPECT_FLOAT_EQ(first.pin().rotation(), 0);
    EXPECT_FLOAT_EQ(first.pin().scaleX(), 1);

    map->show();
    advance(0.55);
    tap(map->garagePoint());
    // The garage opens within the tap itself; no time needs to pass first.
    EXPECT_EQ(garages, 1);
    tap(map->button(5));
    advance(0.55);
    EXPECT_EQ(selected.size(), 1u) << "a hidden scene cannot be tapped";
}
