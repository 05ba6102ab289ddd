// The stickers table: which drops land on the canvas, and the board a lock list and the layout
// table give on a hand-made garage, with an unlock in between.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "GlContext.h"
#include "engine/anim/AnimationClock.h"
#include "engine/anim/TweenManager.h"
#include "engine/assets/AssetManager.h"
#include "engine/store/Store.h"
#include "game/editor/TransformEditor.h"
#include "game/garage/DecorationsTable.h"
#include "game/garage/StickSelector.h"
#include "game/garage/Table.h"
#include "game/tools/pool/ObjectPool.h"
#include "game/tools/utils/Time.h"
#include "game/utils/LockedItemsMgr.h"
#include "game/view/GarageHood.h"
#include "game/window/Garage.h"
#include "tests/game/utils/BakedGroups.h"
#include "tests/store/TempDir.h"
#include "tests/support/RectChecks.h"

using game::DecorationsTable;
using game::StickSelector;

namespace {

TEST(StickerDrop, LandsOnlyWhenTheRectanglesShareSomeArea) {
    // The canvas spans x 100 to 400 and y 50 to 250. A sticker at x 60 with width 40 ends exactly
    // at 100 and misses, while one at (399, 249) shares a 1 by 1 corner and lands.
    const engine::render::Rect canvas{100, 50, 300, 200};
    const struct {
        engine::render::Rect sticker;
        bool lands;
        const char* what;
    } cases[] = {
        {{150, 100, 40, 40}, true, "inside"},
        {{80, 30, 40, 40}, true, "over the top-left corner"},
        {{399, 249, 40, 40}, true, "one unit over the bottom-right corner"},
        {{0, 0, 600, 400}, true, "around the whole canvas"},
        {{60, 100, 40, 40}, false, "touching the left edge"},
        {{400, 100, 40, 40}, false, "touching the right edge"},
        {{150, 10, 40, 40}, false, "touching the top edge"},
        {{150, 250, 40, 40}, false, "touching the bottom edge"},
        {{400, 250, 40, 40}, false, "touching the bottom-right corner"},
        {{150, 100, 0, 40}, false, "no width"},
        {{500, 100, 40, 40}, false, "beside it"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecorationsTable::landsOn(c.sticker, canvas), c.lands) << c.what;
}

// The stickers page of a garage whose unlock bookkeeping starts from the default lock list, with
// a layout table that places two stickers.
class StickersTable : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.runtime().ok()) << gl.runtime().error();
        // The editor outlives the fixture, so its table is kept here for TearDown to put back.
        layout = game::TransformEditor::instance().data();
        // Set before the garage is built, so the places are known whenever a sticker registers.
        // stick05 gets a place although it starts locked, because the test unlocks it later.
        game::TransformEditor::instance().setData({
            {"stick01", {{"x", 57}, {"y", 50}, {"rotation", -0.2}, {"scaleX", 3}}},
            {"stick05", {{"x", 417}, {"y", 50}}},
        });
        // The store lives in a directory of this test's own, so no unlock saved by another test
        // can change the starting list.
        store = std::make_unique<engine::store::Store>("map_state", dir.path());
        locks.init(*store);
        garage = std::make_unique<game::Garage>(
            game::Services{.assets = assets, .lockedItems = &locks, .screen = {0, 0, 480, 320}});
    }
    // The garage goes first, while everything it was given still exists. The editor's table, the
    // delays and the object pool are shared by the whole process and would otherwise carry over
    // into the next test.
    void TearDown() override {
        garage.reset();
        game::TransformEditor::instance().setData(layout);
        game::Time::clearAllDelays();
        game::ObjectPool::instance().purge();
    }
    // Page 2 holds the stickers. The reference cast throws std::bad_cast if another kind of page
    // stands there, so a changed page order shows up at once.
    DecorationsTable& table() const {
        return dynamic_cast<DecorationsTable&>(garage->hood->table->page(2));
    }
    // Names come in child order, which is also drawing order, so back() is the topmost sticker.
    // Child 0 is the board's own surface and is skipped.
    std::vector<std::string> onBoard() const {
        std::vector<std::string> keys;
        for (int i = 1; i < table().board().numChildren(); ++i)
            keys.push_back(table().board().getChildAt(i)->name());
        return keys;
    }

    // Members are destroyed in reverse order, so the GL context, declared first, outlives the
    // assets and the garage.
    testsupport::GlContext gl{64, 64};
    engine::assets::AssetManager assets;
    nlohmann::json layout;
    TempDir dir;
    std::unique_ptr<engine::store::Store> store;
    game::LockedItemsMgr locks;
    std::unique_ptr<game::Garage> garage;
};

TEST_F(StickersTable, AFirstStartShowsTheUnlockedStickersAtTheirPlacesAndAnUnlockAddsOneSparkling) {
    const std::vector<std::string> locked = {"stick05", "stick07", "stick08", "stick09", "stick12",
                                             "stick13", "stick26", "stick27", "stick28"};
    std::vector<std::string> open;
    // Walking the indices upwards makes the expected list ordered as well as complete: the board
    // must hold the open stickers in index order.
    for (int i = 0; i < DecorationsTable::STICKERS; ++i) {
        const std::string key = DecorationsTable::keyOf(i);
        if (std::find(locked.begin(), locked.end(), key) == locked.end()) open.push_back(key);
    }
    EXPECT_EQ(onBoard(), open) << "21 stickers in board order, the locked ones missing";
    // A locked sticker still exists and can be found by key; it just has no parent, which keeps it
    // off the board.
    for (const std::string& key : locked) {
        EXPECT_TRUE(table().sticker(key)->isLocked) << key;
        EXPECT_EQ(table().sticker(key)->parent(), nullptr) << key;
    }
    // No time passes between start and the check, so -100 is where the board stands at the very
    // beginning of a visit.
    table().start();
    EXPECT_FLOAT_EQ(table().board().y(), -100);
    table().stop();

    StickSelector& first = *table().sticker("stick01");
    EXPECT_FLOAT_EQ(first.x(), 57);
    EXPECT_FLOAT_EQ(first.y(), 50);
    EXPECT_FLOAT_EQ(first.rotation(), -0.2f);
    EXPECT_FLOAT_EQ(first.scaleX(), 1) << "its own scale is 1 whatever the layout says";
    // The shrinking sits on the picture inside the sticker, so the two scales are checked apart: 1
    // outside, 0.7 inside.
    EXPECT_FLOAT_EQ(first.picture().scaleX(), 0.7f);
    EXPECT_EQ(first.startPos, (engine::render::Point{57, 50}));
    const StickSelector& unplaced = *table().sticker("stick02");
    EXPECT_EQ(unplaced.startPos, (engine::render::Point{0, 0}))
        << "without a layout entry it stands at the board's corner";

    // The table was stopped above and is not started again, so the unlock itself must put the
    // sticker on the board, place it and light its sparkle.
    locks.unlockItem("stick05");
    StickSelector& fifth = *table().sticker("stick05");
    EXPECT_EQ(onBoard().back(), "stick05") << "on top of the others";
    EXPECT_FALSE(fifth.isLocked);
    EXPECT_FLOAT_EQ(fifth.x(), 417);
    ASSERT_NE(fifth.sparkle(), nullptr);
    EXPECT_TRUE(engine::anim::AnimationClock::shared().contains(fifth.sparkle()));
    EXPECT_EQ(first.sparkle(), nullptr) << "only new stickers sparkle";

    locks.unlockItem("spr2");
    EXPECT_EQ(onBoard().size(), open.size() + 1) << "another table's key changes nothing here";
}

// The shipped board, stickers and layout table in a garage of each screen shape with every
// sticker unlocked and the stickers page in view: each sticker is whole on the screen, on the
// board, and apart from every other.
TEST(StickerBoard, EveryStickerIsWholeOnTheScreenOnTheBoardAndApartOnEveryScreenShape) {
    BakedGroups baked;
    ASSERT_TRUE(baked.load(game::AssetsOrganizer::START_ASSETS));
    ASSERT_TRUE(baked.load(game::AssetsOrganizer::GARAGE));
    const nlohmann::json layout = game::TransformEditor::instance().data();
    // Swaps in the shipped layout before any garage is built; the table found here is put back at
    // the end.
    game::TransformEditor::instance().setData(*baked.assets->getObject("data"));
    for (const auto& s : testsupport::SCREEN_SHAPES) {
        SCOPED_TRACE(s.name);
        // No lockedItems is passed, so every sticker is expected on the board. The garage is local
        // to the loop, so each screen shape starts with a new one.
        game::Garage garage(game::Services{.assets = *baked.assets, .screen = {0, 0, s.w, s.h}});
        game::GarageHood& hood = *garage.hood;
        hood.start();
        // Two steps lead from page 0 to the stickers on page 2.
        hood.table->next();
        hood.table->next();
        // Moves the shared tweens on, so that the bounds below are not measured halfway through a
        // page change.
        engine::anim::TweenManager::shared().advanceTime(1.5);
        auto& page = dynamic_cast<DecorationsTable&>(hood.table->page(2));
        // The hood's coordinates run at twice the screen's: a 480 by 320 screen is 960 by 640
        // here. Board and sticker bounds are taken relative to the hood too, so all three compare
        // directly.
        const engine::render::Rect screen{0, 0, 2 * s.w, 2 * s.h};
        const engine::render::Rect board = page.board().getChildAt(0)->bounds(&hood);
        std::vector<engine::render::Rect> placed;
        for (int i = 0; i < DecorationsTable::STICKERS; ++i) {
            const StickSelector& sticker = *page.sticker(DecorationsTable::keyOf(i));
            ASSERT_EQ(sticker.parent(), &page.board()) << sticker.name();
            const engine::render::Rect r = sticker.picture().bounds(&hood);
            EXPECT_TRUE(testsupport::inside(r, screen)) << sticker.name() << " off the screen";
            EXPECT_TRUE(testsupport::inside(r, board)) << sticker.name() << " off the board";
            // Comparing with the earlier stickers only tests each pair once. Each pass adds one
            // rectangle, so placed[j] belongs to keyOf(j) and the message names the right sticker.
            for (size_t j = 0; j < placed.size(); ++j)
                EXPECT_FALSE(testsupport::overlap(r, placed[j]))
                    << sticker.name() << " over " << DecorationsTable::keyOf(int(j));
            placed.push_back(r);
        }
        hood.stop();
    }
    game::TransformEditor::instance().setData(layout);
    game::Time::clearAllDelays();
    game::ObjectPool::instance().purge();
}

}  // namespace
