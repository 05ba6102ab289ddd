#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/TweenManager.h"
#include "engine/app/Timers.h"
#include "engine/display/Image.h"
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

TEST_F(Buttons, ReleaseIsReportedOverTheButtonOrOutside) {
    struct Case {
        float endX, endY;
        bool untouchableWhilePressed;
        Log expected;
    };
    const Log over{"touchDown", "down()", "touchRelease", "release()"};
    const Log outside{"touchDown", "down()", "touchReleaseOutside", "outside()"};
    const Case cases[] = {
        {150, 150, false, over},
        {250, 150, false, outside},
        // A press hook that makes the button untouchable (the jump button).
        {150, 150, true, over},
        {250, 150, true, outside},
    };
    for (const Case& c : cases) {
        seen.clear();
        button->setTouchable(true);
        button->onDown = [&] {
            if (c.untouchableWhilePressed) button->setTouchable(false);
        };
        stage.processTouch(1, TouchPhase::Began, 150, 150);
        EXPECT_TRUE(button->isPressed);
        ASSERT_TRUE(button->lastTouchEvent);
        EXPECT_EQ(button->lastTouchEvent->touch().id, 1);
        stage.processTouch(1, TouchPhase::Moved, 400, 300);  // wanders off and back
        stage.processTouch(1, TouchPhase::Moved, c.endX, c.endY);
        stage.processTouch(1, TouchPhase::Ended, c.endX, c.endY);
        EXPECT_FALSE(button->isPressed);
        EXPECT_EQ(seen, c.expected) << c.endX << " untouchable " << c.untouchableWhilePressed;
    }
    // A touch that began elsewhere is not the button's, even when it ends on it.
    seen.clear();
    button->setTouchable(true);
    stage.processTouch(2, TouchPhase::Began, 300, 300);
    stage.processTouch(2, TouchPhase::Ended, 150, 150);
    EXPECT_TRUE(seen.empty());
}

TEST_F(Buttons, OnlyTheFirstTouchOfEachEventCounts) {
    stage.processTouch(1, TouchPhase::Began, 150, 150);
    stage.processTouch(2, TouchPhase::Began, 160, 160);  // {2 began, 1 began}
    stage.processTouch(2, TouchPhase::Moved, 170, 170);  // {2 moved, 1 began}: nothing
    stage.processTouch(1, TouchPhase::Ended, 300, 150);  // {1 ended, 2 moved}
    EXPECT_FALSE(button->isPressed);
    stage.processTouch(2, TouchPhase::Ended, 170, 170);
    EXPECT_EQ(seen, (Log{"touchDown", "down()", "touchDown", "down()", "touchReleaseOutside",
                         "outside()", "touchRelease", "release()"}));
    EXPECT_EQ(button->lastTouchEvent->touch().id, 2);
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
