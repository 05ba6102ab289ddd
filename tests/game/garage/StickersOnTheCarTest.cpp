// Stickers dragged by a finger in the running garage: board stickers dropped on the canvas stick
// as copies where they fall, a copy dragged again moves or, dropped off the canvas, comes off the
// car; the copies stay on the car's body through a scene and back to the shelf.

#include <gtest/gtest.h>

#include "game/Game.h"
#include "game/Launcher.h"
#include "game/garage/DecorationsTable.h"
#include "game/garage/StickSelector.h"
#include "game/garage/Table.h"
#include "game/physics/Car.h"
#include "game/physics/CarBody.h"
#include "game/tools/display/SimpleButton.h"
#include "game/view/GarageHood.h"
#include "game/view/ShelfCar.h"
#include "game/window/CarShelf.h"
#include "game/window/Garage.h"
#include "game/window/Start.h"
#include "tests/game/RunningGame.h"

using engine::render::Point;
using game::Launcher;
using game::StickSelector;

namespace {

class StickersOnTheCar : public RunningGame {
protected:
    static Launcher& root() { return *Launcher::instance; }
    game::CarBody& body() const { return *root().car()->carBodySprite; }
    game::DecorationsTable& table() const {
        return dynamic_cast<game::DecorationsTable&>(root().garage()->hood->table->page(2));
    }
    std::vector<StickSelector*> copies() const {
        std::vector<StickSelector*> all;
        for (int i = 0; i < body().stickersHolder->numChildren(); ++i)
            all.push_back(dynamic_cast<StickSelector*>(body().stickersHolder->getChildAt(i)));
        return all;
    }

    // From the start screen through the shelf into the garage, on the stickers page with its
    // camera settled.
    void toStickersPage() {
        ASSERT_TRUE(tapIntoTheGarage());
        root().garage()->hood->table->next();
        root().garage()->hood->table->next();
        runFor(2.2);
    }
    // Holds a sticker, carries it to a point of the car body and lets go once it has risen.
    void dragTo(const engine::display::DisplayObject& sticker, Point bodyPoint) {
        press(at(sticker));
        drag(body().localToGlobal(bodyPoint));
        runFor(0.6);
        release(body().localToGlobal(bodyPoint));
        runFor(0.4);
    }
};

TEST_F(StickersOnTheCar, DropsOnTheCanvasStickCopiesThatMoveAndComeOffWhenDraggedAway) {
    toStickersPage();
    StickSelector& board = *table().sticker("stick01");
    const Point home = board.startPos;
    const Point left{-150, -40}, right{150, -40};
    dragTo(board, left);
    dragTo(board, right);
    ASSERT_EQ(copies().size(), 2u) << "each drop leaves its own copy";
    EXPECT_EQ(board.parent(), &table().board()) << "the board sticker is back on the board";
    EXPECT_EQ((Point{board.x(), board.y()}), home);
    EXPECT_FLOAT_EQ(board.picture().scaleX(), 0.7f);
    for (StickSelector* copy : copies()) {
        EXPECT_TRUE(copy->fromCar);
        EXPECT_EQ(copy->name(), "stick01");
        EXPECT_NEAR(copy->scaleX(), 1.1f / 0.7f, 1e-4);
    }
    EXPECT_NEAR(copies()[1]->x() - copies()[0]->x(), right.x - left.x, 3)
        << "each copy sticks where it was dropped";
    EXPECT_NEAR(copies()[0]->y(), copies()[1]->y(), 3);

    StickSelector& moved = *copies()[0];
    const float onScreen = moved.picture().bounds(nullptr).width;
    const Point before{moved.x(), moved.y()};
    dragTo(moved, {0, 20});
    ASSERT_EQ(copies().size(), 2u);
    EXPECT_EQ(copies()[1], &moved) << "a moved copy goes on top of the others";
    EXPECT_NEAR(moved.x() - before.x, 150, 3);
    EXPECT_NEAR(moved.picture().bounds(nullptr).width / onScreen, 1, 0.1)
        << "it keeps about its size";

    press(at(moved));
    drag({20, 20});
    release({20, 20});
    EXPECT_EQ(copies().size(), 1u) << "dragged off the canvas it is gone at once";
}

// A second finger on the board sticker that the first drops on the canvas, lifting off the car
// during the drop's pulse: the copy still sticks and the board sticker pops back.
TEST_F(StickersOnTheCar, ASecondFingerOnTheSameStickerNeitherTakesTheDropOverNorEndsIt) {
    toStickersPage();
    StickSelector& board = *table().sticker("stick01");
    const Point from = at(board), onCanvas = body().localToGlobal({0, -40});
    fingerAt(SDL_FINGERDOWN, 1, from);
    fingerAt(SDL_FINGERDOWN, 2, from);
    fingerAt(SDL_FINGERMOTION, 1, onCanvas);
    runFor(0.6);
    fingerAt(SDL_FINGERUP, 1, onCanvas);
    fingerAt(SDL_FINGERMOTION, 2, {20, 20});
    fingerAt(SDL_FINGERUP, 2, {20, 20});
    runFor(1);
    EXPECT_EQ(copies().size(), 1u) << "the drop on the canvas leaves its copy";
    EXPECT_EQ(board.parent(), &table().board());
    EXPECT_EQ((Point{board.x(), board.y()}), board.startPos);
    EXPECT_TRUE(board.touchable());
}

TEST_F(StickersOnTheCar, StickersStayOnTheCarThroughASceneAndBackOnTheShelf) {
    toStickersPage();
    game::ShelfCar& shelfCar = *root().shelf()->cars()[0];
    game::CarBody& car = body();
    dragTo(*table().sticker("stick03"), {0, -40});
    ASSERT_EQ(copies().size(), 1u);
    const engine::display::DisplayObject* copy = copies()[0];

    ASSERT_TRUE(fromTheGarageIntoScene(0));
    EXPECT_EQ(root().game()->car->carBodySprite, &car);
    ASSERT_EQ(car.stickersHolder->numChildren(), 1);
    EXPECT_EQ(car.stickersHolder->getChildAt(0), copy) << "in the scene";

    ASSERT_TRUE(fromTheSceneToTheShelf());
    EXPECT_EQ(shelfCar.body(), &car);
    ASSERT_EQ(car.stickersHolder->numChildren(), 1);
    EXPECT_EQ(car.stickersHolder->getChildAt(0), copy) << "back on the shelf";
}

// On the shelf the car is one button: a finger that drags its sticker away drags the car's press
// off it, and the sticker stays where it was stuck.
TEST_F(StickersOnTheCar, OnTheShelfAStickerDraggedOffTheCarStaysOnIt) {
    toStickersPage();
    game::CarBody& car = body();
    dragTo(*table().sticker("stick03"), {0, -40});
    ASSERT_EQ(copies().size(), 1u);
    const engine::display::DisplayObject* copy = copies()[0];
    const Point stuck{copy->x(), copy->y()};

    tap(root().garage()->hood->backButton());
    game::ShelfCar& shelfCar = *root().shelf()->cars()[0];
    ASSERT_TRUE(runUntil([] { return shown(root().shelf()) && !root().shelf()->cover(); }));
    runFor(3);  // the car rides back onto its place
    press(at(*copy));
    EXPECT_TRUE(shelfCar.isPressed);
    drag({240, 300});
    runFor(0.6);
    release({240, 300});
    runFor(0.5);
    ASSERT_EQ(car.stickersHolder->numChildren(), 1);
    EXPECT_EQ(car.stickersHolder->getChildAt(0), copy);
    EXPECT_EQ((Point{copy->x(), copy->y()}), stuck);
    EXPECT_EQ(root().shelf()->selected(), nullptr);
}

}  // namespace
