/*
 * Feeds hand-made touches to a Stage and checks which listeners hear of them, in what order and
 * with what data. Each test builds its own 480 by 320 stage, adds quads, hangs listeners on them
 * and then calls processTouch. Results are read straight after that call, so the tests rely on
 * events being delivered before it returns. record() supplies the usual listener, which writes to
 * a vector owned by the test; a test that must change the tree or read the touch's `over` brings
 * its own lambda.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/display/TouchEvent.h"

using namespace engine::display;

namespace {

// Plain values copied out during dispatch, so a test can check them once the event is gone. The
// position is in the listening object's own coordinates, and `touches` is how many touches the
// event carried.
struct Seen {
    TouchPhase phase;
    int id;
    float localX, localY;
    size_t touches;
};

// Records the first touch of every touch event reaching `object`.
std::vector<Seen>* record(DisplayObject* object) {
    // The listener keeps this bare pointer while the caller takes ownership, so no touch may reach
    // `object` once the caller has freed the vector.
    auto* seen = new std::vector<Seen>();
    object->addEventListener(Event::TOUCH, [seen, object](Event& e) {
        // The cast is unchecked: it relies on TOUCH being dispatched with a TouchEvent.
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
    // Stage x 50 less the button's x of 10.
    EXPECT_FLOAT_EQ((*seen)[0].localX, 40);
    EXPECT_EQ((*seen)[1].phase, TouchPhase::Moved);
    EXPECT_EQ((*seen)[2].phase, TouchPhase::Ended);
    // 400 - 10 = 390, well past the button's width of 100.
    EXPECT_FLOAT_EQ((*seen)[2].localX, 390);  // the handler can tell it ended outside

    // A touch that began elsewhere never reaches the button, even over it.
    seen->clear();
    stage.processTouch(1, TouchPhase::Began, 300, 300);
    // The button covers 10 to 110 on both axes, so this point is inside it; the touch still
    // belongs to whatever lay under 300,300.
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
    // Both fingers are on the pad, so the second event carries touch 2 and the still held touch 1.
    EXPECT_EQ((*seen)[1].touches, 2u);
    // Ending the older touch shows that the first place goes to the touch that changed, not to the
    // newest one.
    stage.processTouch(1, TouchPhase::Ended, 10, 10);
    EXPECT_EQ(seen->back().id, 1);
    EXPECT_EQ(seen->back().phase, TouchPhase::Ended);
}

TEST(Touch, TransparentCoversTakeTouchesAndEventsBubble) {
    Stage stage(480, 320);
    Quad* below = stage.add<Quad>(480, 320);
    // Same size as `below` and added after it, so child order alone puts it in front.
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
        // Counted before the removal, which may destroy the button and this closure with it;
        // nothing captured is used afterwards.
        ++calls;
        button->removeFromParent();
    });
    stage.processTouch(0, TouchPhase::Began, 50, 50);
    stage.processTouch(0, TouchPhase::Moved, 60, 60);
    stage.processTouch(0, TouchPhase::Ended, 60, 60);
    // The one call is the Began. 60,60 would still be within the button, so the later two phases
    // are dropped because their target is gone, not because they miss.
    EXPECT_EQ(calls, 1);
}

TEST(Touch, AnEndCarriesWhatANewTouchAtItsPointWouldLandOn) {
    Stage stage(480, 320);
    Quad* button = stage.add<Quad>(100, 100);
    Quad* cover = nullptr;
    // Owns the button while it is detached, since later code in the loop still uses it.
    std::unique_ptr<DisplayObject> away;
    const DisplayObject* over = nullptr;
    bool ended = false;
    button->addEventListener(Event::TOUCH, [&](Event& e) {
        const Touch& touch = static_cast<TouchEvent&>(e).touch();
        if (touch.phase != TouchPhase::Ended) return;
        ended = true;
        over = touch.over.get();
    });
    // `expected` is a function because the cover does not exist until `change` has run; it must be
    // called after the end of the touch.
    struct Case {
        const char* meanwhile;
        float endX;
        std::function<void()> change;
        std::function<const DisplayObject*()> expected;
    };
    const Case cases[] = {
        {"nothing", 50, [] {}, [&] { return button; }},
        {"nothing, ended elsewhere", 300, [] {}, [&] { return &stage; }},
        {"the target hidden", 50, [&] { button->setVisible(false); }, [&] { return &stage; }},
        {"the target covered", 50, [&] { cover = stage.add<Quad>(480, 320); },
         [&] { return cover; }},
        {"the target taken off the stage", 50, [&] { away = button->detach(); },
         [&] { return &stage; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meanwhile);
        ended = false;
        stage.processTouch(1, TouchPhase::Began, 50, 50);
        c.change();
        // The button must hear this end even when hidden, covered or detached, while `over` names
        // what lies at the end point now. With the target hidden, 50,50 falls through to the
        // stage.
        stage.processTouch(1, TouchPhase::Ended, c.endX, 50);
        EXPECT_TRUE(ended);
        // Compared by address, and before the cover is removed below.
        EXPECT_EQ(over, c.expected());
        // Undoes whichever change the case made, so the next one starts with the button visible,
        // uncovered and on the stage.
        button->setVisible(true);
        if (cover) cover->removeFromParent();
        cover = nullptr;
        if (away) stage.addChild(std::move(away));
    }
}

TEST(Touch, TouchesThatEndWithoutTheirFingerLiftingEndOverNothing) {
    Stage stage(480, 320);
    Quad* button = stage.add<Quad>(100, 100);
    std::unique_ptr<std::vector<Seen>> seen(record(button));
    std::vector<bool> overSomething;
    button->addEventListener(Event::TOUCH, [&](Event& e) {
        const Touch& touch = static_cast<TouchEvent&>(e).touch();
        if (touch.phase == TouchPhase::Ended) overSomething.push_back(bool(touch.over));
    });
    // Input stops with two fingers down.
    stage.processTouch(1, TouchPhase::Began, 50, 50);
    stage.processTouch(2, TouchPhase::Began, 60, 60);
    // Ends both held touches in the order they began, with no finger lifted and so nothing in
    // `over`.
    stage.cancelTouches();
    // A finger whose end was lost goes down again: its old touch ends before the new begins.
    stage.processTouch(3, TouchPhase::Began, 50, 50);
    // This one call yields two events, the end of the old touch 3 and then a new begin.
    stage.processTouch(3, TouchPhase::Began, 70, 70);
    stage.processTouch(3, TouchPhase::Ended, 70, 70);
    std::vector<std::pair<int, TouchPhase>> phases;
    for (const Seen& s : *seen) phases.emplace_back(s.id, s.phase);
    EXPECT_EQ(phases, (std::vector<std::pair<int, TouchPhase>>{{1, TouchPhase::Began},
                                                               {2, TouchPhase::Began},
                                                               {1, TouchPhase::Ended},
                                                               {2, TouchPhase::Ended},
                                                               {3, TouchPhase::Began},
                                                               {3, TouchPhase::Ended},
                                                               {3, TouchPhase::Began},
                                                               {3, TouchPhase::Ended}}));
    // One entry an end: touches 1 and 2 cancelled, the first touch 3 replaced, and the second one
    // really lifted at 70,70 over the button.
    EXPECT_EQ(overSomething, (std::vector<bool>{false, false, false, true}));
}
