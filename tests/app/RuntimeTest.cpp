/*
 * Feeds hand-made SDL events to a hidden Runtime and checks what its callbacks report, so no real
 * input or visible window is needed. Small builders make the events, the tests pass them to
 * handleEvent in order, and each callback writes to a local that is compared afterwards. The order
 * of events matters, because both a touch and the active state depend on what came before.
 */
#include <gtest/gtest.h>

#include "engine/app/Runtime.h"
#include "engine/app/ScreenInfo.h"

using engine::app::PointerPhase;
using engine::app::Runtime;

namespace {

struct Pointer {
    int id;
    PointerPhase phase;
    float x, y;
};

SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    // Everything not set here stays 0, including the button state of press and motion events. A
    // drag can then be told from a hover only by remembering the earlier press, which the first
    // test relies on.
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which, e.motion.x = x, e.motion.y = y;
    } else {
        e.button.which = which, e.button.button = SDL_BUTTON_LEFT, e.button.x = x, e.button.y = y;
    }
    return e;
}

SDL_Event finger(Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    // SDL gives finger positions as fractions of the window, 0 to 1, unlike the pixels of mouse
    // events.
    e.tfinger.fingerId = 3, e.tfinger.x = x, e.tfinger.y = y;
    return e;
}

SDL_Event window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

}  // namespace

TEST(Runtime, MouseActsAsOneFingerAndTouchIsNotDoubled) {
    Runtime runtime({.width = 480, .height = 320, .hidden = true});
    ASSERT_TRUE(runtime.ok()) << runtime.error();
    std::vector<Pointer> seen;
    runtime.onPointer = [&](int id, PointerPhase phase, float x, float y) {
        seen.push_back({id, phase, x, y});
    };
    runtime.handleEvent(mouse(SDL_MOUSEMOTION, 5, 5));  // hovering: no touch
    runtime.handleEvent(mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    runtime.handleEvent(mouse(SDL_MOUSEMOTION, 15, 25));
    runtime.handleEvent(mouse(SDL_MOUSEBUTTONUP, 15, 25));
    // A touch screen: the finger counts, the mouse events made from it do not.
    runtime.handleEvent(finger(SDL_FINGERDOWN, 0.5f, 0.5f));
    runtime.handleEvent(mouse(SDL_MOUSEBUTTONDOWN, 240, 160, SDL_TOUCH_MOUSEID));
    runtime.handleEvent(finger(SDL_FINGERUP, 0.5f, 0.5f));
    // Three from the mouse and two from the finger. A reported hover or a doubled press would make
    // it six, and the indexing below needs all five.
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0].phase, PointerPhase::Began);
    EXPECT_EQ(seen[0].id, 0);
    EXPECT_EQ(seen[1].phase, PointerPhase::Moved);
    EXPECT_EQ(seen[2].phase, PointerPhase::Ended);
    EXPECT_NE(seen[3].id, 0);
    // 0.5 of 480 is 240, and 0.5 of 320 is 160.
    EXPECT_FLOAT_EQ(seen[3].x, 240);
    EXPECT_FLOAT_EQ(seen[3].y, 160);
    EXPECT_EQ(seen[4].phase, PointerPhase::Ended);
}

TEST(Runtime, LifecycleEventsReportEachChangeOnce) {
    Runtime runtime({.width = 480, .height = 320, .hidden = true});
    ASSERT_TRUE(runtime.ok()) << runtime.error();
    std::vector<bool> changes;
    runtime.onActivate = [&](bool active) { changes.push_back(active); };
    runtime.handleEvent(window(SDL_WINDOWEVENT_MINIMIZED));
    runtime.handleEvent(window(SDL_WINDOWEVENT_FOCUS_LOST));
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    runtime.handleEvent(background);
    runtime.handleEvent(window(SDL_WINDOWEVENT_RESTORED));
    runtime.handleEvent(window(SDL_WINDOWEVENT_FOCUS_GAINED));
    // Minimizing gives the false; losing focus and going to the background find the runtime
    // already inactive. Restoring gives the true, and the focus gain adds nothing.
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    int lost = 0;
    runtime.onContextLost = [&] { ++lost; };
    SDL_Event reset{};
    reset.type = SDL_RENDER_DEVICE_RESET;
    runtime.handleEvent(reset);
    EXPECT_EQ(lost, 1);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    runtime.handleEvent(quit);
    EXPECT_TRUE(runtime.quitting());
}

TEST(Runtime, FramesCallTheHandlerWithTheFrameTimeAndScreenFactsAreSane) {
    Runtime runtime({.width = 480, .height = 320, .hidden = true});
    ASSERT_TRUE(runtime.ok()) << runtime.error();
    double got = 0;
    runtime.onFrame = [&](double s) { got = s; };
    runtime.setFrameRate(40);
    // One frame at 40 per second lasts 1 / 40 = 0.025 s.
    runtime.runFrame(0.025);
    EXPECT_DOUBLE_EQ(got, 0.025);
    EXPECT_DOUBLE_EQ(runtime.frameTime(), 0.025);
    EXPECT_FLOAT_EQ(runtime.frameRate(), 40);
    auto screen = runtime.screen();
    EXPECT_EQ(screen.width, 480);
    EXPECT_EQ(screen.height, 320);
    EXPECT_GT(screen.dpi, 0);  // the offscreen driver reports none: the fallback
    EXPECT_FALSE(screen.os.empty());
}
