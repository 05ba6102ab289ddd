/*
 * Leads the game from screen to screen by tapping a button or calling one of the root's roads,
 * then running frames until the state that the next step relies on has come. goToMap() comes
 * first, then enterScene(); awaitLevelEnd() must succeed before backToMap(), while exitToMap()
 * leaves a level still being played. The waits are limited in real time, not game time. A failed
 * step returns false with its reason in `error`, and the game stays where it was at that moment.
 */
#include "tools/autoplay/SceneRoad.h"

#include "engine/display/Stage.h"
#include "game/Game.h"
#include "game/Launcher.h"
#include "game/physics/Car.h"
#include "game/physics/CarData.h"
#include "game/physics/CarSetup.h"
#include "game/tools/display/SimpleButton.h"
#include "game/view/Black.h"
#include "game/view/Hood.h"
#include "game/window/CarShelf.h"
#include "game/window/Final.h"
#include "game/window/Map.h"
#include "game/window/MapButton.h"
#include "game/window/Start.h"

namespace autoplay {

namespace {

// The level-end window pops in over half a second after it is added.
constexpr double WINDOW_POP_SECONDS = 0.6;
// The play button grows in to 1.2 times its size.
constexpr float GROWN_PLAY_SCALE = 1.19f;

game::Launcher* root() { return game::Launcher::instance; }

bool fail(std::string& error, const char* why) {
    error = why;
    return false;
}

// The map can exist without being on display, and can be on display under a cover; a tap is of use
// only when neither holds.
bool mapUncovered() {
    game::Map* map = root()->map();
    return map && map->parent() && !map->cover();
}

}  // namespace

bool playButtonGrown() {
    game::Start* start = root() ? root()->startWindow() : nullptr;
    return start && start->parent() && start->playButton() &&
           start->playButton()->scaleX() > GROWN_PLAY_SCALE;
}

// Both phases are sent without a frame between them. The finger id is the one the level driver
// uses for gas, so the driver must have released its fingers before a tap.
void tap(game::Application& app, const engine::display::DisplayObject& target) {
    const auto at = target.localToGlobal({0, 0});
    auto& stage = app.gpu().stage();
    stage.processTouch(1, engine::display::TouchPhase::Began, at.x, at.y);
    stage.processTouch(1, engine::display::TouchPhase::Ended, at.x, at.y);
}

bool goToMap(game::Application& app, int car, std::string& error) {
    // The start screen's play button leads to the shelf, which takes the start screen away.
    if (!runUntil(app, playButtonGrown)) return fail(error, "the play button never grew in");
    tap(app, *root()->startWindow()->playButton());
    // The start window can be dereferenced here because playButtonGrown() has just found it.
    auto shelfShown = [] { return root()->shelf() && !root()->startWindow()->parent(); };
    if (!runUntil(app, shelfShown)) return fail(error, "the shelf never showed");
    const auto& cars = game::CarSetup::instance->cars;
    if (car < 0 || car >= int(cars.size())) return fail(error, "no such car");
    // From the shelf on the roads are called directly, without touches. The garage gets a clone,
    // so the car in the setup list stays there for another pick.
    root()->fromShelfToGarage(cars[size_t(car)]->clone());
    root()->fromGarageToMap();
    if (!runUntil(app, [&] { return root()->ridingLoaded() && mapUncovered(); }))
        return fail(error, "the map never showed");
    return true;
}

bool enterScene(game::Application& app, int scene, std::string& error, bool orUnopened) {
    // The index is checked before it reaches button(), and the map itself must already exist:
    // goToMap() or a return to the map sees to that.
    if (scene < 0 || scene >= game::Map::SCENES) return fail(error, "no such scene");
    game::MapButton& point = root()->map()->button(scene);
    if (point.isOpen())
        tap(app, point);
    else if (orUnopened)
        root()->onSceneSelect(scene);
    else
        return fail(error, "the map has not opened the scene");
    // The scene id is compared because a game object alone could be that of a level played
    // earlier; the car must also be in the physics space before anything can drive it.
    auto placed = [&] {
        game::Game* level = root()->game();
        return level && level->isSetUp() && level->sceneId == scene && level->car->space();
    };
    if (!runUntil(app, placed, 10)) return fail(error, "the scene never started");
    // The black cover takes every touch until the opening iris has gone; the opening waits for
    // the scene's music to load.
    if (!runUntil(
            app, [] { return !root()->black.onDisplay(); }, 30))
        return fail(error, "the scene never opened");
    return true;
}

bool goToScene(game::Application& app, int scene, int car, std::string& error) {
    // The && stops at the first failure, so `error` keeps the reason of the step that failed.
    return goToMap(app, car, error) && enterScene(app, scene, error, true);
}

namespace {

// Taps `button` and runs frames until the map shows again, uncovered.
bool tapToMap(game::Application& app, const engine::display::DisplayObject& button,
              std::string& error, const char* why) {
    tap(app, button);
    return runUntil(app, mapUncovered, 10) || fail(error, why);
}

}  // namespace

bool awaitLevelEnd(game::Application& app, std::string& error) {
    // The hood belongs to the current level, so this must be called while that level's game still
    // exists.
    game::Hood& hood = *root()->game()->menu();
    auto windowShows = [&] { return hood.final().stage() != nullptr; };
    if (!runUntil(app, windowShows, 30)) return fail(error, "the level-end window never showed");
    // The window is already on the stage when its pop begins; these roughly 36 frames let it end,
    // so that the next button is tapped at its final place.
    for (double t = 0; t < WINDOW_POP_SECONDS; t += 1.0 / 60) app.frame(1.0 / 60);
    return true;
}

bool backToMap(game::Application& app, std::string& error) {
    return tapToMap(app, *root()->game()->menu()->final().nextButton(), error,
                    "the next button never led to the map");
}

bool exitToMap(game::Application& app, std::string& error) {
    return tapToMap(app, root()->game()->menu()->exitButton(), error,
                    "the exit button never led to the map");
}

void drawIntoOnePixel(game::Application& app) { app.gpu().setViewport(0, 0, 1, 1); }

}  // namespace autoplay
