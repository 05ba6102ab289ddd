/*
 * Drives the game's Header on a 960 by 640 overlay with routed pointer events and simulated time.
 * One test follows the close button from the press to the delayed callback, the other measures the
 * bar and its title after setup.
 */
#include <gtest/gtest.h>

#include "OverlayApp.h"
#include "engine/overlay/PointerEvent.h"
#include "game/com/tazuworks/components/Header.h"

using engine::overlay::PointerEvent;
using game::Header;

TEST(Header, FirstTapClosesOnce100msLaterAndPressLooksPressed) {
    OverlayApp run(960, 640);
    auto* header = run.stage().addChild(std::make_unique<Header>());
    header->setup(960, "Grown-ups Stuff");
    int closes = 0;
    header->onClose = [&] {
        ++closes;
        header->removeFromParent();  // as its host does
    };
    auto* button = header->part("closeBut");
    EXPECT_FLOAT_EQ(button->x(), 930);
    EXPECT_FLOAT_EQ(button->y(), 30);

    auto box = button->bounds(nullptr);
    float x = box.x + box.width / 2, y = box.y + box.height / 2;
    run.app->overlay().routePointer(0, engine::app::PointerPhase::Began, x, y);
    EXPECT_FLOAT_EQ(button->scaleX(), 0.8f);
    run.app->overlay().routePointer(0, engine::app::PointerPhase::Ended, x, y);
    EXPECT_FLOAT_EQ(button->scaleX(), 0.9f);
    // The close is still pending here and the header still on the stage, so this tap must not
    // start a second close.
    run.tap(*button);  // a second quick tap
    EXPECT_TRUE(header->closed);

    // The two runs add up to 0.125 s, so the 100 ms delay ends between the two checks.
    run.runFor(0.075);
    EXPECT_EQ(closes, 0);
    run.runFor(0.05);
    EXPECT_EQ(closes, 1);
    run.runFor(0.5);
    EXPECT_EQ(closes, 1);
}

TEST(Header, TitleIsCentredOnTheBar) {
    OverlayApp run(960, 640);
    auto* header = run.stage().addChild(std::make_unique<Header>());
    header->setup(700, "Grown-ups Stuff");
    auto* title = header->part("titleText");
    EXPECT_FLOAT_EQ(header->part("back")->width(), 700);
    EXPECT_GT(title->width(), 100);  // the text's own width, not a box
    EXPECT_NEAR(title->x() + title->width() / 2, 350, 1);
}
