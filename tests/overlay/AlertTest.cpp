/*
 * Drives an overlay layer's alerts with presses and releases in window pixels, then checks which
 * button answered and what the pointer did not reach. show() opens an alert whose callback writes
 * to `chosen`, centre() turns one of its parts into a point, and tap() sends that point back
 * through the layer. The fixture is built anew for each test, so the log starts empty and no alert
 * is open.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/DisplayList.h"
#include "engine/display/Quad.h"
#include "engine/display/TextField.h"
#include "engine/display/TouchEvent.h"
#include "engine/overlay/OverlayLayer.h"
#include "engine/overlay/PointerEvent.h"

using engine::app::PointerPhase;
using engine::app::ScreenInfo;
using namespace engine::display;
using namespace engine::overlay;

namespace {

class AlertTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        TextField::setDefaultFont("/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf");
    }

    Alert* show(std::vector<std::string> buttons) {
        return layer.showAlert("Cannot Open Page",
                               "Please make sure you have an internet connection",
                               std::move(buttons), [this](int index, const std::string& label) {
                                   // The entry joins position and label, so the second of {"OK",
                                   // "Retry"} is logged as "1:Retry".
                                   chosen.push_back(std::to_string(index) + ":" + label);
                               });
    }
    // Down at one point and up at another, in window pixels.
    bool tap(engine::render::Point down, engine::render::Point up) {
        // The result is that of the press alone; what the release returns is dropped.
        bool taken = layer.routePointer(0, PointerPhase::Began, down.x, down.y);
        layer.routePointer(0, PointerPhase::Ended, up.x, up.y);
        return taken;
    }
    static engine::render::Point centre(DisplayObject* object) {
        auto r = object->bounds(nullptr);
        return {r.x + r.width / 2, r.y + r.height / 2};
    }

    OverlayLayer layer{ScreenInfo{800, 600, 320, "test"}};
    std::vector<std::string> chosen;
};

}  // namespace

TEST_F(AlertTest, EachButtonClosesTheAlertAndNamesItself) {
    const std::vector<std::string> labels{"OK", "Retry"};
    // A tap closes the alert, so each round opens a new one and its button pointers are not
    // carried over.
    for (int i = 0; i < 2; ++i) {
        Alert* alert = show(labels);
        auto button = centre(alert->button(i));
        EXPECT_GT(button.x, 0);
        EXPECT_LT(button.x, 800);
        EXPECT_TRUE(tap(button, button));
        EXPECT_EQ(layer.alertCount(), 0);
    }
    EXPECT_EQ(chosen, (std::vector<std::string>{"0:OK", "1:Retry"}));
}

TEST_F(AlertTest, TheAlertIsModalAndOnlyAButtonTapAnswersIt) {
    // Fills the whole 800x600 layer, so a press that slipped past the alert anywhere would be
    // counted.
    auto* below = layer.stage().add<Quad>(800, 600);
    int belowPresses = 0;
    below->addEventListener(PointerEvent::PRESS, [&](Event&) { ++belowPresses; });
    DisplayList gpu(800, 600);
    gpu.setViewport(0, 0, 800, 600);
    gpu.start();
    int gpuTouches = 0;
    gpu.stage().addEventListener(Event::TOUCH, [&](Event&) { ++gpuTouches; });

    Alert* alert = show({"OK", "Retry"});
    auto retry = centre(alert->button(1));
    EXPECT_TRUE(tap({5, 5}, {5, 5}));  // the dimmed backdrop
    EXPECT_TRUE(tap(centre(alert->part("panel")), centre(alert->part("panel"))));
    EXPECT_TRUE(tap(retry, {5, 5}));  // pressed on a button, released off it
    // This overload also gets the display list. It is running, so a pointer the alert did not take
    // could show up in gpuTouches.
    layer.routePointer(1, PointerPhase::Began, 5, 5, gpu);
    layer.routePointer(1, PointerPhase::Ended, 5, 5, gpu);
    EXPECT_EQ(layer.alertCount(), 1);
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(belowPresses, 0);
    EXPECT_EQ(gpuTouches, 0);

    // "Retry" shows the alert again from its callback, as a page that retries does.
    int shown = 0;
    layer.showAlert("t", "m", {"OK", "Retry"}, [&](int index, const std::string&) {
        if (index == 1) show({"OK", "Retry"});
        ++shown;
    });
    // The point in `retry` was measured on the first alert, so the next tap relies on the second
    // one placing its button there too.
    ASSERT_EQ(layer.alertCount(), 2);
    EXPECT_TRUE(tap(retry, retry));  // the newest alert lies on top
    EXPECT_EQ(shown, 1);
    // Two alerts minus the answered one, plus the one its callback opened, makes two again.
    EXPECT_EQ(layer.alertCount(), 2);
    EXPECT_TRUE(chosen.empty());  // the alert below was not answered
}

TEST_F(AlertTest, AnAlertWithoutButtonsGetsOkAndLaysOutOnTheScreen) {
    Alert* alert = show({});
    EXPECT_EQ(alert->buttonLabels(), std::vector<std::string>{"OK"});
    auto panel = alert->part("panel")->bounds(nullptr);
    auto message = alert->part<TextField>("message");
    EXPECT_GE(panel.x, 0);
    EXPECT_LE(panel.right(), 800);
    EXPECT_GT(message->textHeight(), 0);  // the measured, wrapped message
    EXPECT_LE(message->bounds(nullptr).right(), panel.right());
    auto ok = alert->button(0)->bounds(nullptr);
    EXPECT_GE(ok.y, message->bounds(nullptr).bottom());
    EXPECT_LE(ok.bottom(), panel.bottom());
    layer.setScreen(ScreenInfo{400, 700, 320, "test"});  // turned: laid out again
    EXPECT_LE(alert->part("panel")->bounds(nullptr).right(), 400);
    // The centre is measured again because the new screen size moved the layout.
    tap(centre(alert->button(0)), centre(alert->button(0)));
    EXPECT_EQ(chosen, std::vector<std::string>{"0:OK"});
}
