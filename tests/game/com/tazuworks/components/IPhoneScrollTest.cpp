/*
 * Exercises IPhoneScroll on a plain quad, with pointer events routed through a real overlay layer
 * and frames advanced by hand. The tests cover when a drag cancels taps, how the content resists
 * and returns at its edges, and how a fling goes on after the release.
 */
#include <gtest/gtest.h>

#include "engine/display/Quad.h"
#include "engine/overlay/OverlayLayer.h"
#include "game/com/tazuworks/components/IPhoneScroll.h"

using engine::app::PointerPhase;
using engine::app::ScreenInfo;
using game::IPhoneScroll;

namespace {

// A content strip on a 320 dpi overlay, scrolled in a canvas as high as the screen.
struct Scrolled {
    engine::overlay::OverlayLayer layer{ScreenInfo{800, 600, 320, "test"}};
    // The order of these members matters: the content is added to the layer's stage and the
    // scroller takes both, so the layer is built first and destroyed last.
    engine::display::Quad* content;
    IPhoneScroll scroll;
    int kills = 0, enables = 0;

    explicit Scrolled(float contentHeight)
        : content(layer.stage().add<engine::display::Quad>(800, contentHeight)),
          scroll(*content, layer.stage(), layer.dpi()) {
        scroll.setCanvasHeight(600);
        scroll.addEventListener(IPhoneScroll::KILL_EVENTS, [this](auto&) { ++kills; });
        scroll.addEventListener(IPhoneScroll::ENABLE_EVENTS, [this](auto&) { ++enables; });
    }
    void drag(float fromY, float toY, bool lift = true) {
        layer.routePointer(1, PointerPhase::Began, 100, fromY);
        layer.routePointer(1, PointerPhase::Moved, 100, toY);
        if (lift) layer.routePointer(1, PointerPhase::Ended, 100, toY);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) layer.advanceTime(1.0 / 60);
    }
};

}  // namespace

TEST(IPhoneScroll, ADragOfMoreThanATapsTravelCancelsTapsUntilTheRelease) {
    struct Case {
        float travel;
        bool cancels;
    };
    for (Case c : {Case{9, false}, Case{-9, false}, Case{11, true}, Case{-11, true}}) {
        SCOPED_TRACE(c.travel);
        Scrolled s(2000);
        // Content 2000 high in a canvas of 600 can stand between 0 and -1400. Starting at -500
        // keeps both edges out of reach, so the content follows the finger one to one.
        s.content->setY(-500);
        EXPECT_NEAR(s.scroll.tapDistance(), 10.67f, 0.01f);
        s.drag(300, 300 + c.travel, false);
        EXPECT_EQ(s.content->y(), -500 + c.travel);
        // Whether taps were cancelled counts here, not how often the event came. The enabling
        // event comes once on release, even if nothing was cancelled.
        EXPECT_EQ(s.kills > 0, c.cancels);
        EXPECT_EQ(s.enables, 0);
        s.layer.routePointer(1, PointerPhase::Ended, 100, 300 + c.travel);
        EXPECT_EQ(s.enables, 1);
    }
}

TEST(IPhoneScroll, ContentShorterThanTheCanvasStretchesAndSpringsBackToTheTop) {
    Scrolled s(300);
    s.drag(100, 200, false);
    EXPECT_EQ(s.content->y(), 30);  // pulled down past the top it follows at 0.3
    s.frames(5);
    EXPECT_EQ(s.content->y(), 30) << "held by the finger";
    s.layer.routePointer(1, PointerPhase::Ended, 100, 200);
    s.frames(120);
    EXPECT_EQ(s.content->y(), 0);
}

TEST(IPhoneScroll, AFlingGoesOnAfterTheReleaseAndStopsAtTheBottom) {
    Scrolled s(2000);
    s.layer.routePointer(1, PointerPhase::Began, 100, 500);
    // Twenty moves of 20 take the finger from 500 up to 100.
    for (float y = 480; y >= 100; y -= 20) s.layer.routePointer(1, PointerPhase::Moved, 100, y);
    s.layer.routePointer(1, PointerPhase::Ended, 100, 100);
    const float released = s.content->y();
    s.frames(2);
    EXPECT_LT(s.content->y(), released);
    s.frames(400);
    EXPECT_EQ(s.content->y(), 600 - 2000) << "springs back to the bottom edge";
}
