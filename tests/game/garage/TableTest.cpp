// The garage's table strip on a hand-made garage: paging with its buttons, the camera each page
// asks for, the map button's glide on the last page, and slides cut short by a second tap.

#include <gtest/gtest.h>

#include "GlContext.h"
#include "engine/anim/TweenManager.h"
#include "engine/assets/AssetManager.h"
#include "game/garage/Table.h"
#include "game/tools/display/SimpleButton.h"
#include "game/tools/pool/ObjectPool.h"
#include "game/view/GarageHood.h"
#include "game/window/Garage.h"

using game::Garage;
using game::Table;

namespace {

// Fixture that builds a fresh garage on a 480 x 320 screen for each test and starts its hood.
// Nothing moves by itself: a test calls next() or back() on the strip, then run() to advance the
// shared tween manager, and reads positions, visibility and camera afterwards.
class Strip : public ::testing::Test {
protected:
    void SetUp() override {
        // A failure here ends SetUp with garage still null; TearDown runs even so, and resetting
        // an empty pointer does nothing.
        ASSERT_TRUE(gl.runtime().ok()) << gl.runtime().error();
        garage =
            std::make_unique<Garage>(game::Services{.assets = assets, .screen = {0, 0, 480, 320}});
        garage->hood->start();
    }
    void TearDown() override {
        // The garage goes before the pool is purged, so the purge comes when its display tree no
        // longer exists.
        garage.reset();
        game::ObjectPool::instance().purge();
    }
    // Advances in steps of 0.05 s rather than one jump, so chained or delayed tweens pass through
    // their intermediate states.
    static void run(double seconds) {
        for (double t = 0; t < seconds; t += 0.05)
            engine::anim::TweenManager::shared().advanceTime(0.05);
    }
    Table& strip() const { return *garage->hood->table; }
    // The indices of the pages the strip's holder shows.
    std::vector<int> pagesShown() const {
        // A page counts as shown while the holder is its parent. Indices come out ascending, so
        // tests can compare with a plain sorted list.
        std::vector<int> shown;
        for (int i = 0; i < Table::PAGES; ++i)
            if (strip().page(i).parent() == &strip().holder()) shown.push_back(i);
        return shown;
    }

    // Members are destroyed in reverse order, so the GL context outlives the assets and the
    // garage.
    testsupport::GlContext gl{64, 64};
    engine::assets::AssetManager assets;
    std::unique_ptr<Garage> garage;
};

TEST_F(Strip, EachPageHasItsCameraAndButtonsAndTheLastOneSendsTheMapButtonToTheMiddle) {
    EXPECT_TRUE(strip().nextButton().visible());
    EXPECT_FALSE(strip().backButton().visible()) << "back goes at once on the first page";
    EXPECT_FALSE(strip().backButton().touchable());
    // The strip's frame is twice the screen, 960 x 640, so its y is 540 and a button at -220
    // stands at 540 - 220 = 320, half the height.
    EXPECT_FLOAT_EQ(strip().y(), 640 - 100);
    EXPECT_FLOAT_EQ(strip().nextButton().y(), -220) << "the screen's middle in the strip's frame";
    EXPECT_FLOAT_EQ(strip().nextButton().x(), 960 - 60);
    EXPECT_FLOAT_EQ(strip().backButton().x(), 60);

    struct Page {
        int index;
        float zoom, y;
        bool next, back, mapInMiddle;
    };
    // The rows walk up to page 3 and back to 0, so each neighbour is one step away and the inner
    // pages are checked from both directions.
    const Page pages[] = {
        {0, 1.25f, -50, true, false, false}, {1, 1.1f, 30, true, true, false},
        {2, 1.1f, 30, true, true, false},    {3, 0.9f, 30, false, true, true},
        {2, 1.1f, 30, true, true, false},    {1, 1.1f, 30, true, true, false},
        {0, 1.25f, -50, true, false, false},
    };
    // Read before the first page change, as the reference for each row where the button belongs in
    // its corner.
    const float mapCorner = garage->hood->mapButton().y();
    for (const Page& p : pages) {
        // The index changes at once, before the slide runs, so after next() the second condition
        // is false. The first row takes neither branch.
        if (p.index > strip().index()) strip().next();
        if (p.index < strip().index()) strip().back();
        SCOPED_TRACE("page " + std::to_string(p.index));
        EXPECT_EQ(strip().index(), p.index);
        run(2.5);
        EXPECT_NEAR(garage->camera.zoomLevel, p.zoom, 1e-4);
        EXPECT_NEAR(garage->camera.yofs, p.y, 1e-4);
        EXPECT_EQ(strip().nextButton().visible(), p.next);
        EXPECT_EQ(strip().nextButton().touchable(), p.next);
        EXPECT_EQ(strip().backButton().visible(), p.back);
        EXPECT_FLOAT_EQ(garage->hood->mapButton().y(), p.mapInMiddle ? 320 : mapCorner);
        // Each page is 960 wide, so page 3 puts the holder at -2880.
        EXPECT_FLOAT_EQ(strip().holder().x(), -960.0f * float(p.index));
        EXPECT_EQ(pagesShown(), std::vector<int>{p.index}) << "the others leave after the slide";
    }
}

TEST_F(Strip, NextReturnsLateAfterTheLastPageAndARestartLeavesTheMapButtonInItsCorner) {
    for (int i = 0; i < 3; ++i) strip().next();
    run(2.5);
    ASSERT_FALSE(strip().nextButton().visible());
    strip().back();
    run(0.7);
    EXPECT_FALSE(strip().nextButton().visible()) << "next shows 0.8 s after leaving the last page";
    // Touch returns at once on leaving the last page, while visibility waits; the two runs check
    // just before and just after 0.8 s.
    EXPECT_TRUE(strip().nextButton().touchable());
    run(0.2);
    EXPECT_TRUE(strip().nextButton().visible());

    strip().next();
    run(2.5);
    ASSERT_FLOAT_EQ(garage->hood->mapButton().y(), 320);
    garage->hood->stop();
    garage->hood->start();
    run(2.5);
    EXPECT_EQ(strip().index(), 3) << "the page in view survives a restart";
    EXPECT_LT(garage->hood->mapButton().y(), 100)
        << "the HUD puts the map button back in its corner and the strip leaves it there";
}

TEST_F(Strip, ASecondTapSlidesOnFromWhereTheHolderIs) {
    strip().next();
    run(0.3);
    const float midway = strip().holder().x();
    EXPECT_LT(midway, 0);
    EXPECT_GT(midway, -960);
    EXPECT_EQ(pagesShown(), (std::vector<int>{0, 1})) << "both pages show during the slide";
    strip().next();
    run(0.3);
    EXPECT_LT(strip().holder().x(), midway);
    // Page 0 is still attached although the second tap has replaced the slide that was leaving it;
    // pages go only once a slide completes.
    EXPECT_EQ(pagesShown(), (std::vector<int>{0, 1, 2}));
    run(1);
    EXPECT_FLOAT_EQ(strip().holder().x(), -1920);
    EXPECT_EQ(pagesShown(), std::vector<int>{2});
    EXPECT_FLOAT_EQ(strip().camera().zoom, 1.1f);
}

}  // namespace
