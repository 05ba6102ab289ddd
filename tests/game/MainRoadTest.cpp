// The main road by touch on the real application: play, pick a car, the garage, the map, a
// scene driven with the gas pedal, exit to the map, the garage point, and back to the shelf.
#include <gtest/gtest.h>

#include "engine/physics/Body.h"
#include "game/Game.h"
#include "game/Launcher.h"
#include "game/physics/Car.h"
#include "game/tools/display/SimpleButton.h"
#include "game/utils/Camera.h"
#include "game/view/Black.h"
#include "game/view/GarageHood.h"
#include "game/view/Hood.h"
#include "game/view/Pedal.h"
#include "game/view/ShelfCar.h"
#include "game/view/Speedometer.h"
#include "game/window/CarShelf.h"
#include "game/window/Garage.h"
#include "game/window/Map.h"
#include "game/window/MapButton.h"
#include "game/window/Start.h"
#include "tests/game/RunningGame.h"

using game::Launcher;

namespace {

Launcher& root() { return *Launcher::instance; }
// True when the screen is the last child of the root, which is drawn in front of the others. A
// screen not yet made counts as not on top, so it can be polled from the start.
bool onTop(const engine::display::DisplayObject* screen) {
    return screen && screen->parent() == &root() &&
           root().getChildIndex(screen) == root().numChildren() - 1;
}

class MainRoad : public RunningGame {};

}  // namespace

TEST_F(MainRoad, GoesByTouchThroughASceneAndBack) {
    ASSERT_TRUE(tapIntoTheGarage());
    game::Car& car = *root().car();
    EXPECT_EQ(car.space(), &root().garage()->space());

    tap(root().garage()->hood->mapButton());
    // Being on top is not enough: the wait also lasts until the map's cover is gone, so that the
    // next tap reaches the button.
    ASSERT_TRUE(runUntil([] { return onTop(root().map()) && !root().map()->cover(); }))
        << "the map never faded in";
    EXPECT_TRUE(root().map()->button(0).isOpen());

    tap(root().map()->button(0));
    ASSERT_TRUE(runUntil([] { return root().game() && root().game()->isSetUp(); }));
    game::Game& level = *root().game();
    // The opening iris, once the scene's music is in.
    ASSERT_TRUE(runUntil([] { return !root().black.onDisplay(); }));
    EXPECT_NE(car.space(), nullptr);
    // Zoom, needle and position are read before the pedal goes down, because the checks after the
    // drive compare against the car at rest.
    float restingZoom = level.camera->zoomLevel, needle = level.menu()->speedometer().needleAngle();
    double startX = car.position().x;
    press(at(level.menu()->gasPedal()));
    runFor(3);
    EXPECT_GT(car.position().x, startX + 1000) << "the gas drives the car";
    EXPECT_LT(level.camera->zoomLevel, restingZoom) << "the camera pulls back with speed";
    EXPECT_GT(level.menu()->speedometer().needleAngle(), needle + 0.5f) << "the needle moves";
    // World x times zoom plus the camera offset gives the car's x on screen; 240 give or take 240
    // accepts 0 to 480.
    EXPECT_NEAR(car.position().x * level.camera->zoomLevel + level.camera->x, 240, 240)
        << "the camera follows";
    release(at(level.menu()->gasPedal()));

    tap(level.menu()->exitButton());
    ASSERT_TRUE(runUntil([] { return onTop(root().map()) && !root().map()->cover(); }))
        << "exit never came back to the map";
    EXPECT_FALSE(level.isSetUp());

    tap(root().map()->garagePoint());
    ASSERT_TRUE(runUntil([] { return onTop(root().garage()) && !root().garage()->cover(); }));
    // The garage must hold the very car that was driven, not a new one.
    EXPECT_EQ(root().garage()->car, &car);

    tap(root().garage()->hood->backButton());
    ASSERT_TRUE(runUntil([] { return onTop(root().shelf()) && !root().shelf()->cover(); }));
    // The same body sprite must be back in the first shelf place.
    EXPECT_EQ(root().shelf()->cars()[0]->body(), car.carBodySprite) << "the car came back";
}
