/*
 * Checks the touch helpers and the change of parent on plain sprites, with touches built by hand.
 * The hold tests ask FingerHold directly whether a touch drives the drag, while the Dragging
 * fixture sends touch events to two sprites and compares the log written by the drag's callbacks.
 * Both rest on one rule: the finger that began a drag keeps it until it lifts, begins again or its
 * object is gone. The last test compares an image's place on screen before and after it changes
 * parents.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TouchEvent.h"
#include "game/tools/display/DisplayObjectUtil.h"
#include "game/tools/display/FingerDrag.h"
#include "game/tools/display/FingerHold.h"
#include "game/tools/display/HitArea.h"

using engine::display::Image;
using engine::display::Sprite;
using engine::display::TouchPhase;
using engine::render::Point;
using engine::render::Rect;
using engine::render::Texture;
using game::DisplayObjectUtil;
using game::FingerHold;
using Drag = game::FingerDrag<Sprite>;
using game::HitArea;

TEST(HitArea, AnswersStrictlyWithinItsRadius) {
    struct Case {
        float radius;  // 0: never written
        float inside, outside;
    };
    // An area whose radius was never written reports 100 yet answers only within 50, while one set
    // to 100 answers within the full 100. The edge itself is outside: with radius 25, a point 24.9
    // away hits and one 25 away does not.
    const Case cases[] = {{0, 49, 50}, {100, 99, 100}, {25, 24.9f, 25}};
    for (const Case& c : cases) {
        HitArea area;
        area.setPosition(10, 20);
        if (c.radius > 0) area.setRadius(c.radius);
        EXPECT_FLOAT_EQ(area.radius(), c.radius > 0 ? c.radius : 100);
        EXPECT_TRUE(area.hit({10 + c.inside, 20})) << c.radius;
        EXPECT_FALSE(area.hit({10, 20 + c.outside})) << c.radius;
        // The factors 0.6 and 0.8 put the point exactly the outside distance away on a slant, such
        // as (30, 40) for 50. A test against a square would take it for a hit.
        EXPECT_FALSE(area.hit({10 + c.outside * 0.6f, 20 + c.outside * 0.8f})) << c.radius;
    }
}

TEST(FingerHold, TheFirstFingerDragsUntilItLiftsAndNoOtherFingerTakesOverOrEndsTheDrag) {
    // One step: a finger (id), its phase, the object it is on (0 or 1), and whether it drives
    // the drag.
    struct Step {
        int finger;
        TouchPhase phase;
        int object;
        bool drives;
    };
    // The lifting touch still drives, and the hold is free only after it. In the case of the lost
    // end, finger 1 begins on object 0 and again on object 1: the second begin moves the hold, so
    // its move on object 0 is refused and the one on object 1 accepted.
    const struct {
        const char* what;
        std::vector<Step> steps;
    } cases[] = {
        {"one finger",
         {{1, TouchPhase::Began, 0, true},
          {1, TouchPhase::Moved, 0, true},
          {1, TouchPhase::Ended, 0, true},
          {2, TouchPhase::Began, 0, true}}},
        {"a second finger on the same object",
         {{1, TouchPhase::Began, 0, true},
          {2, TouchPhase::Began, 0, false},
          {2, TouchPhase::Moved, 0, false},
          {1, TouchPhase::Ended, 0, true},
          {2, TouchPhase::Ended, 0, false}}},
        {"a second finger on another object",
         {{1, TouchPhase::Began, 0, true},
          {2, TouchPhase::Began, 1, false},
          {2, TouchPhase::Ended, 1, false},
          {1, TouchPhase::Moved, 0, true}}},
        {"the holding finger's lost end",
         {{1, TouchPhase::Began, 0, true},
          {1, TouchPhase::Began, 1, true},
          {1, TouchPhase::Moved, 0, false},
          {1, TouchPhase::Moved, 1, true}}},
        {"moves and ends that began nowhere",
         {{3, TouchPhase::Moved, 0, false}, {3, TouchPhase::Ended, 0, false}}},
    };
    for (const auto& c : cases) {
        // Each case needs a fresh hold, since some end with a finger still down.
        FingerHold hold;
        Sprite objects[2];
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const Step& s = c.steps[i];
            engine::display::Touch touch{.id = s.finger, .phase = s.phase};
            EXPECT_EQ(hold.take(touch, objects[s.object]), s.drives) << c.what << ", step " << i;
        }
    }
}

TEST(FingerHold, AHoldWhoseObjectIsGoneIsFree) {
    FingerHold hold;
    auto gone = std::make_unique<Sprite>();
    ASSERT_TRUE(hold.take({.id = 1, .phase = TouchPhase::Began}, *gone));
    // The object dies with finger 1 still down and no end sent. The hold must notice this itself,
    // or finger 2 could not start a drag.
    gone.reset();
    EXPECT_FALSE(hold.held());
    Sprite other;
    EXPECT_TRUE(hold.take({.id = 2, .phase = TouchPhase::Began}, other));
}

// Two objects under one drag: the steps it runs, written "grab 0 by 1" (step, object, finger).
class Dragging : public ::testing::Test {
protected:
    struct Press {
        int finger;
        TouchPhase phase;
        int object;
    };
    Drag make(Drag::Holds holds) {
        auto step = [this](const char* name) {
            return [this, name](Sprite& object, const engine::display::Touch& touch) {
                // The pointer difference is the index of the object, so only sprites of the
                // objects array may be attached.
                steps.push_back(std::string(name) + " " + std::to_string(&object - objects) +
                                " by " + std::to_string(touch.id));
            };
        };
        return Drag({.touched = [this](Sprite& object) { return touched(object); },
                     .grab = step("grab"),
                     .follow = step("follow"),
                     .drop = step("drop")},
                    holds);
    }
    void press(const Press& p) {
        // The event goes straight to the object with a single touch, so no hit test decides who
        // receives it.
        engine::display::TouchEvent event({{.id = p.finger, .phase = p.phase}});
        objects[p.object].dispatchEvent(event);
    }
    bool touched(const Sprite& object) {
        ++touches;
        return &object != refused;
    }

    Sprite objects[2];
    // While this is null, every object is accepted.
    const Sprite* refused = nullptr;
    int touches = 0;
    std::vector<std::string> steps;
};

TEST_F(Dragging, OneAtATimeOrOneFingerPerObjectAndTheStepsByPhase) {
    using P = TouchPhase;
    const struct {
        const char* what;
        Drag::Holds holds;
        std::vector<Press> presses;
        std::vector<std::string> steps;
    } cases[] = {
        {"one at a time: a second finger on the other object drags nothing",
         Drag::ONE_AT_A_TIME,
         {{1, P::Began, 0},
          {2, P::Began, 1},
          {2, P::Moved, 1},
          {1, P::Moved, 0},
          {2, P::Ended, 1},
          {1, P::Ended, 0},
          {2, P::Began, 1}},
         {"grab 0 by 1", "follow 0 by 1", "drop 0 by 1", "grab 1 by 2"}},
        {"one finger per object: two drags at once, a second finger on one takes nothing",
         Drag::ONE_PER_OBJECT,
         {{1, P::Began, 0},
          {2, P::Began, 1},
          {3, P::Began, 0},
          {2, P::Moved, 1},
          {3, P::Ended, 0},
          {1, P::Ended, 0},
          {2, P::Ended, 1}},
         {"grab 0 by 1", "grab 1 by 2", "follow 1 by 2", "drop 0 by 1", "drop 1 by 2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        steps.clear();
        // The drag has to live until the presses are done, because its listeners do nothing once
        // it is gone.
        const Drag drag = make(c.holds);
        for (Sprite& object : objects) {
            object.removeEventListeners();
            drag.attach(object);
        }
        for (const Press& p : c.presses) press(p);
        EXPECT_EQ(steps, c.steps);
    }
}

TEST_F(Dragging, ARefusedTouchNeitherStepsNorHoldsAndAGoneDragStepsNothing) {
    auto drag = std::make_unique<Drag>(make(Drag::ONE_AT_A_TIME));
    for (Sprite& object : objects) drag->attach(object);
    refused = &objects[1];
    // Finger 1 is still down on object 1 when finger 2 begins. Had the refused touch taken the
    // single hold, finger 2 would grab nothing.
    press({1, TouchPhase::Began, 1});
    press({2, TouchPhase::Began, 0});
    EXPECT_EQ(touches, 2) << "every touch is asked first";
    EXPECT_EQ(steps, std::vector<std::string>{"grab 0 by 2"}) << "the refused finger held nothing";

    drag.reset();
    press({2, TouchPhase::Ended, 0});
    EXPECT_EQ(touches, 2);
    EXPECT_EQ(steps.size(), 1u) << "the objects' listeners outlive the drag and do nothing";
}

TEST(DisplayObjectUtil, ChangeParentKeepsThePlaceSizeAndAngleOnScreen) {
    Sprite stage;
    Sprite* from = stage.add<Sprite>();
    from->setPosition(100, 50);
    // The old parent is scaled and turned and the new one is neither, so the image itself must
    // take over the scale 0.5 and the angle 0.3.
    from->setScale(0.5f);
    from->setRotation(0.3f);
    Sprite* to = stage.add<Sprite>();
    to->setPosition(30, 40);
    to->add<Sprite>();  // the moved image goes on top of this
    Image* image = from->add<Image>(Texture(nullptr, Rect{0, 0, 60, 40}));
    image->setPosition(20, 10);
    image->setPivot(30, 20);

    const Rect before = image->bounds(&stage);
    // The pivot is the centre of the 60 x 40 picture, so turns by 0.3 and -0.3 would have the same
    // bounds. Following one corner tells them apart.
    const Point corner = image->localToGlobal({60, 0});
    DisplayObjectUtil::changeParent(*image, *to);

    EXPECT_EQ(image->parent(), to);
    EXPECT_EQ(to->getChildIndex(image), 1);
    EXPECT_EQ(from->numChildren(), 0);
    EXPECT_NEAR(image->scaleX(), 0.5f, 1e-5);
    EXPECT_NEAR(image->scaleY(), 0.5f, 1e-5);
    EXPECT_NEAR(image->rotation(), 0.3f, 1e-5);
    EXPECT_FLOAT_EQ(image->pivotX(), 30);
    const Rect after = image->bounds(&stage);
    EXPECT_NEAR(after.x, before.x, 1e-3);
    EXPECT_NEAR(after.y, before.y, 1e-3);
    EXPECT_NEAR(after.width, before.width, 1e-3);
    EXPECT_NEAR(after.height, before.height, 1e-3);
    const Point cornerAfter = image->localToGlobal({60, 0});
    EXPECT_NEAR(cornerAfter.x, corner.x, 1e-3);
    EXPECT_NEAR(cornerAfter.y, corner.y, 1e-3);

    // An image without a parent is refused with an exception, not simply added.
    Image loose(Texture{});
    EXPECT_THROW(DisplayObjectUtil::changeParent(loose, *to), std::invalid_argument);
}
