// Paint put on the car by a finger in the running garage stays on it through a scene and back to
// the shelf: the body picture, and with it its canvas, travels with the car's record.

#include <gtest/gtest.h>

#include "engine/display/RenderTexture.h"
#include "game/Game.h"
#include "game/Launcher.h"
#include "game/physics/Car.h"
#include "game/physics/CarBody.h"
#include "game/tools/display/SimpleButton.h"
#include "game/utils/DrawManager.h"
#include "game/view/GarageHood.h"
#include "game/view/ShelfCar.h"
#include "game/window/CarShelf.h"
#include "game/window/Garage.h"
#include "game/window/Start.h"
#include "tests/game/RunningGame.h"

using game::Launcher;

namespace {

class PaintOnTheCar : public RunningGame {
protected:
    static Launcher& root() { return *Launcher::instance; }
    static uint32_t canvasColor(const game::CarBody& body, engine::render::Point bodyPoint) {
        const uint8_t* c = body.canvasTexture->pixels().at(int(bodyPoint.x + body.left),
                                                           int(bodyPoint.y + body.top));
        return uint32_t(c[0]) << 16 | uint32_t(c[1]) << 8 | c[2];
    }
};

TEST_F(PaintOnTheCar, AStrokeInTheGarageStaysThroughASceneAndBackOnTheShelf) {
    ASSERT_TRUE(tapIntoTheGarage());
    game::ShelfCar& shelfCar = *root().shelf()->cars()[0];

    game::CarBody& body = *root().car()->carBodySprite;
    auto& manager = *game::DrawManager::instance;
    manager.setBrush("draw_brush");
    manager.setColor(0x0000ff);
    manager.start();  // as the painting table does when it shows
    const engine::render::Point from{-100, -60}, to{0, -60};
    press(body.localToGlobal(from));
    EXPECT_TRUE(manager.isDrawing);
    runFor(0.2);
    release(body.localToGlobal(to));
    EXPECT_FALSE(manager.isDrawing);
    for (auto p : {from, to, engine::render::Point{-50, -60}})
        EXPECT_EQ(canvasColor(body, p), 0x0000ffu) << p.x;

    ASSERT_TRUE(fromTheGarageIntoScene(0));
    EXPECT_EQ(root().game()->car->carBodySprite, &body);
    EXPECT_EQ(canvasColor(body, from), 0x0000ffu) << "in the scene";

    ASSERT_TRUE(fromTheSceneToTheShelf());
    EXPECT_EQ(shelfCar.body(), &body);
    EXPECT_EQ(canvasColor(body, from), 0x0000ffu) << "back on the shelf";
}

}  // namespace
