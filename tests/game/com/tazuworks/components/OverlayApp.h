#pragma once
// An application over a hidden window of a chosen size, reading the baked application folder, on
// a manual clock, with taps routed through the overlay layer as the window's input would be.

#include <gtest/gtest.h>

#include <memory>

#include "engine/app/Files.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "game/Application.h"

class OverlayApp {
public:
    static constexpr double FRAME = 1.0 / 40;

    OverlayApp(int width, int height) {
        engine::app::Files::setAppDir(APP_DIR);
        engine::display::TextField::setDefaultFont(
            (engine::app::Files::appDir() / "assets/fonts/Comfortaa-Bold.ttf").string());
        app = std::make_unique<game::Application>(
            engine::app::Runtime::Options{.width = width, .height = height, .hidden = true});
        EXPECT_TRUE(app->ok()) << app->runtime().error();
        app->runtime().useManualClock();
    }
    ~OverlayApp() {
        app.reset();
        engine::app::Files::setAppDir({});
    }

    engine::display::Stage& stage() { return app->overlay().stage(); }
    void runFor(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += FRAME) app->frame(FRAME);
    }
    // A press and a release at the centre of `target`, in window pixels.
    void tap(const engine::display::DisplayObject& target) {
        auto box = target.bounds(nullptr);
        float x = box.x + box.width / 2, y = box.y + box.height / 2;
        app->overlay().routePointer(0, engine::app::PointerPhase::Began, x, y);
        app->overlay().routePointer(0, engine::app::PointerPhase::Ended, x, y);
    }

    std::unique_ptr<game::Application> app;
};
