#include <gtest/gtest.h>

#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/display/TouchEvent.h"

using namespace engine::display;

namespace {

struct Seen {
    TouchPhase phase;
    int id;
    float localX, localY;
    size_t touches;
};

// Records the first touch of every touch event reaching `object`.
std::vector<Seen>* record(DisplayObject* object) {
    auto* seen = new std::vector<Seen>();
    object->addEventListener(Event::TOUCH, [seen, object](Event& e) {
        auto& te = static_cast<TouchEvent&>(e);
        auto p = te.touch().location(*object);
        seen->push_back({te.touch().phase, te.touch().id, p.x, p.y, te.touches().size()});
    });
    return seen;
}

}  // namespace

TEST(Touch, PhasesStayWithTheObjectTheTouchBeganOn) {
    Stage stage(480, 320);
    Quad* button = stage.add<Quad>(100, 100);
    button->setPosition(10, 10);
    std::unique_ptr<std::vector<Seen>> seen(record(button));

    stage.processTouch(0, TouchPhase::Began, 50, 50);
    stage.processTouch(0, TouchPhase::Moved, 300, 300);  // far outside
    stage.processTouch(0, TouchPhase::Ended, 400, 300);  // released outside
    ASSERT_EQ(seen->size(), 3u);
    EXPECT_EQ((*seen)[0].phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ((*seen)[0].localX, 40);
    EXPECT_EQ((*seen)[1].phase, TouchPhase::Moved);
    EXPECT_EQ((*seen)[2].phase, TouchPhase::Ended);
    EXPECT_FLOAT_EQ((*seen)[2].localX, 390);  // the handler can tell it ended outside

    // A touch that began elsewhere never reaches the button, even over it.
    seen->clear();
    stage.processTouch(1, TouchPhase::Began, 300, 300);
    stage.processTouch(1, TouchPhase::Moved, 50, 50);
    stage.processTouch(1, TouchPhase::Ended, 50, 50);
    EXPECT_TRUE(seen->empty());
    // Moves and ends of touches that never began are ignored.
    stage.processTouch(7, TouchPhase::Ended, 50, 50);
    EXPECT_TRUE(seen->empty());
}

TEST(Touch, TheChangedTouchComesFirstAndOthersOnTheTargetFollow) {
    Stage stage(480, 320);
    Quad* pad = stage.add<Quad>(200, 200);
    std::unique_ptr<std::vector<Seen>> seen(record(pad));
    stage.processTouch(1, TouchPhase::Began, 10, 10);
    stage.processTouch(2, TouchPhase::Began, 20, 20);
    ASSERT_EQ(seen->size(), 2u);
    EXPECT_EQ((*seen)[1].id, 2);
    EXPECT_EQ((*seen)[1].touches, 2u);
    stage.processTouch(1, TouchPhase::Ended, 10, 10);
    EXPECT_EQ(seen->back().id, 1);
    EXPECT_EQ(seen->back().phase, TouchPhase::Ended);
}

TEST(Touch, TransparentCoversTakeTouchesAndEventsBubble) {
    Stage stage(480, 320);
    Quad* below = stage.add<Quad>(480, 320);
    Quad* cover = stage.add<Quad>(480, 320, 0x000000);
    cover->setAlpha(0);
    std::unique_ptr<std::vector<Seen>> belowSeen(record(below));
    std::unique_ptr<std::vector<Seen>> coverSeen(record(cover));
    std::unique_ptr<std::vector<Seen>> stageSeen(record(&stage));
    stage.processTouch(0, TouchPhase::Began, 100, 100);
    EXPECT_TRUE(belowSeen->empty());
    EXPECT_EQ(coverSeen->size(), 1u);
    EXPECT_EQ(stageSeen->size(), 1u);  // bubbled up from the cover
}

TEST(Touch, ATargetDestroyedMidTouchIsForgotten) {
    Stage stage(480, 320);
    Quad* button = stage.add<Quad>(100, 100);
    int calls = 0;
    button->addEventListener(Event::TOUCH, [&](Event&) {
        ++calls;
        button->removeFromParent();
    });
    stage.processTouch(0, TouchPhase::Began, 50, 50);
    stage.processTouch(0, TouchPhase::Moved, 60, 60);
    stage.processTouch(0, TouchPhase::Ended, 60, 60);
    EXPECT_EQ(calls, 1);
}
