#include "tools/autoplay/SceneRoad.h"

#include "game/Game.h"
#include "game/Launcher.h"
#include "game/physics/Car.h"
#include "game/physics/CarData.h"
#include "game/physics/CarSetup.h"

namespace autoplay {

namespace {
// The black cover takes every touch until the opening iris has gone.
constexpr double OPENING_SECONDS = 2.5;
}  // namespace

bool goToScene(game::Application& app, int scene, int car, std::string& error) {
    auto root = [] { return game::Launcher::instance; };
    auto fail = [&](const char* why) {
        error = why;
        return false;
    };
    if (!runUntil(app, [&] { return root() && root()->garageGroupLoaded(); }))
        return fail("the garage group never loaded");
    const auto& cars = game::CarSetup::instance->cars;
    if (car < 0 || car >= int(cars.size())) return fail("no such car");
    root()->fromShelfToGarage(cars[size_t(car)]->clone());
    root()->fromGarageToMap();
    if (!runUntil(app, [&] { return root()->ridingLoaded(); }))
        return fail("the riding group never loaded");
    root()->onSceneSelect(scene);
    auto placed = [&] {
        game::Game* level = root()->game();
        return level && level->isSetUp() && level->car->space();
    };
    if (!runUntil(app, placed, 10)) return fail("the scene never started");
    for (double t = 0; t < OPENING_SECONDS; t += 1.0 / 60) app.frame(1.0 / 60);
    return true;
}

}  // namespace autoplay
