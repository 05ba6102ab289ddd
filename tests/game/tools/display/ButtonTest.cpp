#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/TweenManager.h"
#include "engine/app/Timers.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "game/tools/display/EButton.h"
#include "game/tools/display/SimpleButton.h"
#include "game/tools/utils/Time.h"

using engine::display::Event;
using engine::display::Image;
using engine::display::Stage;
using engine::display::TouchPhase;
using engine::render::Rect;
using engine::render::Texture;
using game::EButton;
using game::SimpleButton;

namespace {

// A 100 x 100 picture; no GPU needed.
Texture square() { return Texture(nullptr, Rect{0, 0, 100, 100}); }

// A button at (100, 100) whose picture covers (100, 100) to (200, 200), and
// the log of its events (seen on the stage, with their data) and hooks.
struct Probe : EButton {
    std::vector<std::string>* seen;
    std::function<void()> onDown;
    explicit Probe(std::vector<std::string>* log) : seen(log) {
        add<Image>(square());
        setPosition(100, 100);
    }
    void touchDown() override {
        seen->push_back("down()");
        if (onDown) onDown();
    }
    void touchRelease() override { seen->push_back("release()"); }
    void touchReleaseOutside() override { seen->push_back("outside()"); }
};

class Buttons : public ::testing::Test {
protected:
    Buttons() {
        for (const char* type :
             {EButton::TOUCH_DOWN, EButton::TOUCH_RELEASE, EButton::TOUCH_RELEASE_OUTSIDE})
            stage.addEventListener(type, [this](Event& e) {
                EXPECT_EQ(std::any_cast<EButton*>(e.data()), button);
                seen.push_back(e.type());
            });
    }
    Stage stage{480, 320};
    std::vector<std::string> seen;
    Probe* button = stage.add<Probe>(&seen);
};

using Log = std::vector<std::string>;

}  // namespace

TEST_F(Buttons, AReleaseIsOverTheButtonOnlyWhereANewTouchWouldLandOnIt) {
    std::unique_ptr<engine::display::DisplayObject> away;
    engine::display::Quad* cover = nullptr;
    const Log over{"touchDown", "down()", "touchRelease", "release()"};
    const Log outside{"touchDown", "down()", "touchReleaseOutside", "outside()"};
    struct Case {
        const char* duringThePress;
        float endX;
        std::function<void()> change;
        Log expected;
    };
    const Case cases[] = {
        {"nothing", 150, [] {}, over},
        {"nothing, released elsewhere", 250, [] {}, outside},
        {"hidden", 150, [&] { button->setVisible(false); }, outside},
        {"made untouchable", 150, [&] { button->setTouchable(false); }, outside},
        {"covered", 150, [&] { cover = stage.add<engine::display::Quad>(480, 320); }, outside},
        // Its event then bubbles to nothing above it.
        {"taken off the stage",
         150,
         [&] { away = button->detach(); },
         {"touchDown", "down()", "outside()"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duringThePress);
        seen.clear();
        button->onDown = c.change;
        stage.processTouch(1, TouchPhase::Began, 150, 150);
        EXPECT_TRUE(button->isPressed);
        ASSERT_TRUE(button->lastTouchEvent);
        EXPECT_EQ(button->lastTouchEvent->touch().id, 1);
        stage.processTouch(1, TouchPhase::Moved, 400, 300);  // wanders off and back
        stage.processTouch(1, TouchPhase::Moved, c.endX, 150);
        stage.processTouch(1, TouchPhase::Ended, c.endX, 150);
        EXPECT_FALSE(button->isPressed);
        EXPECT_EQ(seen, c.expected);
        button->setVisible(true);
        button->setTouchable(true);
        if (cover) cover->removeFromParent();
        cover = nullptr;
        if (away) stage.addChild(std::move(away));
    }
    // A touch that began elsewhere is not the button's, even when it ends on it.
    seen.clear();
    button->onDown = nullptr;
    stage.processTouch(2, TouchPhase::Began, 300, 300);
    stage.processTouch(2, TouchPhase::Ended, 150, 150);
    EXPECT_TRUE(seen.empty());
}

TEST_F(Buttons, OnlyTheFingerThatPressedTheButtonReleasesIt) {
    const Log once{"touchDown", "down()", "touchRelease", "release()"};
    struct Case {
        std::vector<int> fingers;  // down in this order on the button
        std::vector<int> lifts;    // and up in this order over it
        Log afterFirstLift;
    };
    const Case cases[] = {
        {{1, 2}, {1, 2}, once},
        {{1, 2}, {2, 1}, {"touchDown", "down()"}},
        {{1, 2, 3}, {3, 1, 2}, {"touchDown", "down()"}},
        {{3, 1, 2}, {3, 2, 1}, once},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.fingers) + " up " +
                     ::testing::PrintToString(c.lifts));
        seen.clear();
        for (int id : c.fingers) stage.processTouch(id, TouchPhase::Began, 150, 150);
        stage.processTouch(c.lifts[0], TouchPhase::Ended, 150, 150);
        EXPECT_EQ(seen, c.afterFirstLift);
        for (size_t i = 1; i < c.lifts.size(); ++i)
            stage.processTouch(c.lifts[i], TouchPhase::Ended, 150, 150);
        EXPECT_EQ(seen, once) << "one press, one release";
        EXPECT_FALSE(button->isPressed);
        EXPECT_EQ(button->lastTouchEvent->touch().id, c.fingers[0]);
    }
}

TEST_F(Buttons, APressThatEndsWithoutARealReleaseEndsOutside) {
    const Log outside{"touchDown", "down()", "touchReleaseOutside", "outside()"};
    struct Case {
        const char* how;
        std::function<void()> end;
        Log expected;
    };
    const Case cases[] = {
        {"input stopped", [&] { stage.cancelTouches(); }, outside},
        // The finger's "ended" was lost: the same finger going down again ends the old press
        // first, then presses anew.
        {"its end was lost",
         [&] { stage.processTouch(1, TouchPhase::Began, 150, 150); },
         {"touchDown", "down()", "touchReleaseOutside", "outside()", "touchDown", "down()"}},
        // Made inactive, it forgets the press: the next touch presses it again.
        {"made inactive",
         [&] {
             button->setActive(false);
             button->setActive(true);
             stage.processTouch(1, TouchPhase::Ended, 150, 150);
             stage.processTouch(2, TouchPhase::Began, 150, 150);
         },
         {"touchDown", "down()", "touchDown", "down()"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        stage.cancelTouches();
        seen.clear();
        stage.processTouch(1, TouchPhase::Began, 150, 150);
        c.end();
        EXPECT_EQ(seen, c.expected);
    }
}

TEST_F(Buttons, AnInactiveButtonIgnoresTouchesAndAListenerMayDestroyIt) {
    button->setActive(false);
    EXPECT_FALSE(button->touchable());
    stage.processTouch(1, TouchPhase::Began, 150, 150);
    stage.processTouch(1, TouchPhase::Ended, 150, 150);
    EXPECT_TRUE(seen.empty());

    button->setActive(true);
    button->addEventListener(EButton::TOUCH_RELEASE,
                             [this](Event&) { button->removeFromParent(); });
    stage.processTouch(1, TouchPhase::Began, 150, 150);
    stage.processTouch(1, TouchPhase::Ended, 150, 150);
    // The event still reaches the stage; no hook runs on the button that went.
    EXPECT_EQ(seen, (Log{"touchDown", "down()", "touchRelease"}));
    EXPECT_EQ(stage.numChildren(), 0);
}

namespace {

// A pulsing image button in the middle of the stage, with tweens and timers
// driven by hand.
class Pulse : public ::testing::Test {
protected:
    Pulse() {
        game::Time::clearAllDelays();
        engine::app::Timers::shared().update(nowMs);
        button->setPosition(240, 160);
        button->pulse(true);
    }
    void advance(double seconds) {
        engine::anim::TweenManager::shared().advanceTime(seconds);
        engine::app::Timers::shared().update(nowMs += int64_t(seconds * 1000));
    }
    float scale() const { return button->image().scaleX(); }

    int64_t nowMs = 10'000;
    Stage stage{480, 320};
    SimpleButton* button = stage.add<SimpleButton>(square());
};

}  // namespace

TEST_F(Pulse, ReleasedOutsideItPulsesAgainFromTheStartHalfASecondLater) {
    advance(0.1);
    EXPECT_GT(scale(), 1.05f);  // pulsing
    stage.processTouch(1, TouchPhase::Began, 240, 160);
    advance(0.3);
    EXPECT_NEAR(scale(), 0.85f, 1e-4);  // pressed; the pulse holds
    stage.processTouch(1, TouchPhase::Ended, 450, 20);
    for (int i = 0; i < 4; ++i) advance(0.1);
    EXPECT_FLOAT_EQ(scale(), 1);  // back to rest, still paused at 0.4 s
    advance(0.1);                 // 0.5 s: the pulse starts from its beginning
    advance(0.1);
    EXPECT_GT(scale(), 1.05f);
    EXPECT_LT(scale(), 1.2f);
}

TEST_F(Pulse, ReleasedOverItStaysStill) {
    advance(0.1);
    stage.processTouch(1, TouchPhase::Began, 240, 160);
    advance(0.3);
    stage.processTouch(1, TouchPhase::Ended, 240, 160);
    for (int i = 0; i < 20; ++i) advance(0.1);
    EXPECT_FLOAT_EQ(scale(), 1);
    EXPECT_EQ(game::Time::pending(), 0u);

    // Switched off and on again, the same loop restarts; a button going away
    // with a resume pending leaves nothing behind.
    button->pulse(false);
    button->pulse(true);
    advance(0.1);
    EXPECT_GT(scale(), 1.05f);
    stage.processTouch(2, TouchPhase::Began, 240, 160);
    stage.processTouch(2, TouchPhase::Ended, 450, 20);
    stage.removeChildren();
    advance(1);
    EXPECT_EQ(game::Time::pending(), 0u);
}
