/*
 * Tours the running game in rounds, storming one screen after another with random gestures and
 * then leaving it by a deliberate press. run() plays the legs that round() lists until the time is
 * up, and a leg counts on the screen the leg before it ended on. leave() and until() wait for an
 * arrival, and one that does not come throws a Failure, which run() turns into the text it
 * returns. Along the way model_ gathers what the game should hold: keys, car looks, finished
 * scenes and browser visits. checkRecords() compares car records and browser visits with the game
 * at the end.
 */
#include "tools/autoplay/StormTour.h"

#include <chrono>

#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "game/Game.h"
#include "game/Launcher.h"
#include "game/com/tazuworks/components/KidLock.h"
#include "game/garage/ItemsTable.h"
#include "game/garage/Table.h"
#include "game/physics/Car.h"
#include "game/physics/CarSetup.h"
#include "game/tools/display/SimpleButton.h"
#include "game/view/Black.h"
#include "game/view/GarageHood.h"
#include "game/view/GiftHood.h"
#include "game/view/Hood.h"
#include "game/view/ShelfCar.h"
#include "game/window/CarShelf.h"
#include "game/window/Final.h"
#include "game/window/Garage.h"
#include "game/window/Map.h"
#include "game/window/MapButton.h"
#include "game/window/Start.h"
#include "tools/autoplay/Driver.h"
#include "tools/autoplay/SceneRoad.h"
#include "tools/autoplay/StormScreens.h"

namespace autoplay {

using engine::display::DisplayObject;
using engine::render::Point;
using namespace screens;

namespace {

// Real time a road may take to arrive, loads on worker threads included.
constexpr double ARRIVAL_SECONDS = 120;
// Game time a scene's drive may take to its finish.
constexpr double DRIVE_SECONDS = 150;
// Game time after a page's storm, or a garage's exit, for every flight of a choice to end.
constexpr double SETTLE_SECONDS = 2;
constexpr int GESTURES_MIN = 6, GESTURES_MAX = 14;

}  // namespace

// options_ and model_ are kept as references, so both must outlive the tour. The dice start from
// the seed, so the same seed draws the same sequence of numbers.
StormTour::StormTour(game::Application& app, const StormOptions& options, StormModel& model,
                     std::function<void(const std::string&)> say)
    : app_(app),
      options_(options),
      model_(model),
      say_(std::move(say)),
      fingers_(app),
      dice_(options.seed) {}

// The clock is read only after a leg has ended, so a run lasts longer than options_.seconds by
// whatever its last leg still needs. An empty text comes back only once checkRecords() has passed
// too. Exceptions other than Failure go through to the caller.
std::string StormTour::run(const std::function<int()>& browsed) {
    const auto began = std::chrono::steady_clock::now();
    auto timeUp = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count() >=
               options_.seconds;
    };
    try {
        until(startReady, "the start screen never showed its play button");
        // The keys as the game starts are the baseline for the later key checks, so they are read
        // before the first gesture can change them.
        model_.keys = keysOf(*root().lockedItemMgr);
        while (true) {
            ++round_;
            for (const auto& leg : round()) {
                leg();
                if (!timeUp()) continue;
                checkRecords(browsed);
                return {};
            }
        }
    } catch (const Failure& failure) {
        return "seed " + std::to_string(options_.seed) + ", step " + std::to_string(step_) + ": " +
               failure.what();
    }
}

// The order is a chain. startScreen() leaves the gate open for gate(false), which closes it;
// gate(true) opens it again itself. shelf(false) ends in the garage, map() in a scene, level()
// back on the map, and garageFromMap() on the shelf, where backToStart() begins. A leg moved or
// left out breaks the next one.
std::vector<std::function<void()>> StormTour::round() {
    return {[this] { startScreen(); },   [this] { gate(false); },   [this] { gate(true); },
            [this] { shelf(false); },    [this] { garagePages(); }, [this] { photo(); },
            [this] { toMap(); },         [this] { map(); },         [this] { level(); },
            [this] { garageFromMap(); }, [this] { backToStart(); }};
}

// ---- the legs of a round ----

void StormTour::startScreen() {
    const Arena arena = startArena();
    storm(arena, dice_.roll(GESTURES_MIN, GESTURES_MAX));
    leave(
        arena, *root().startWindow()->parentsButton(), "grown-ups button",
        [] { return root().startWindow()->kidLock.onDisplay(); }, "the gate");
}

// A wrong answer or the close button lead back to the start screen; the right answer opens the
// grown-ups page in the browser, and a touch brings the game back.
void StormTour::gate(bool right) {
    game::Start& start = *root().startWindow();
    auto gateShown = [&] { return start.kidLock.onDisplay(); };
    // For a wrong answer the gate is already open, left so by startScreen(). For the right one it
    // was closed by the leg before and has to be opened again.
    if (right)
        leave(startArena(), *start.parentsButton(), "grown-ups button", gateShown, "the gate");
    const Arena arena = gateArena();
    storm(arena, dice_.roll(GESTURES_MIN, GESTURES_MAX));
    const game::KidLock& lock = *start.kidLock.get();
    if (!right) {
        const DisplayObject& exit =
            dice_.chance(0.5) ? answerButton(lock, false) : *lock.part("closebut");
        return leave(
            arena, exit, "wrong answer or close",
            [&] { return !gateShown() && app_.gpu().isStarted(); }, "the start screen");
    }
    // Only the gate's going is awaited here. Whether the GPU layer runs is looked at after the
    // touch in comeBackFromTheBrowser(), while a wrong answer must bring it back without one.
    leave(
        arena, answerButton(lock, true), "right answer", [&] { return !gateShown(); },
        "the browser");
    comeBackFromTheBrowser();
}

// Counts the visit that checkRecords() later compares with the browser's own count, and makes the
// touch a step of its own so that a failure names it. The touch falls on the middle of the screen,
// halved as floats: a width of 1025 gives 512.5.
void StormTour::comeBackFromTheBrowser() {
    ++model_.browsed;
    ++step_;
    const auto screen = app_.runtime().screen();
    const Point middle{float(screen.width) / 2, float(screen.height) / 2};
    fingers_.play({{middle, middle, 0, 2}}, FRAME, [](const Stroke&) { return true; });
    if (!app_.gpu().isStarted()) fail("a touch after the browser did not bring the game back");
}

void StormTour::shelf(bool home) {
    if (!home)
        leave(startArena(), *root().startWindow()->playButton(), "play button", shelfShown,
              "the shelf");
    const Arena arena = shelfArena();
    storm(arena, dice_.roll(GESTURES_MIN, GESTURES_MAX));
    // The shelf stays under the start screen, so its going cannot tell the arrival; the start
    // window being shown and the black being off the display do.
    if (home)
        return leave(
            arena, *root().shelf()->homeButton(), "home button",
            [] { return shown(root().startWindow()) && !root().black.onDisplay(); },
            "the start screen");
    // Slots count from 0 and the name in messages from 1: slot 2 is "car 3". The shelf must hold
    // at least four cars.
    const int slot = dice_.roll(0, 3);
    leave(arena, *root().shelf()->cars()[size_t(slot)], "car " + std::to_string(slot + 1),
          garageShown, "the garage");
    checkGarageArrival();
}

void StormTour::garagePages() {
    // The strip may stand at a later page, so it is first walked back to page 0: from index 2 it
    // takes two presses, from index 0 none.
    for (int page = strip().index(); page > 0; --page)
        leave(
            pageArena(page), strip().backButton(), "back arrow",
            [page] { return strip().index() == page - 1; }, "the page before", true);
    for (int page = 0; page < game::Table::PAGES; ++page) {
        // What rests on the page is noted before the storm can move it. Handles hold it rather
        // than raw pointers, because a choice may be gone by the time checkChoicesBack() asks for
        // it.
        const Objects resting = restingOn(strip().page(page));
        std::vector<engine::anim::Handle<DisplayObject>> kept;
        for (const DisplayObject* choice : resting)
            kept.emplace_back(const_cast<DisplayObject*>(choice));
        storm(pageArena(page), dice_.roll(GESTURES_MIN, GESTURES_MAX));
        noteKeysUsed();
        checkChoicesBack(page, kept);
        if (page + 1 < game::Table::PAGES)
            leave(
                pageArena(page), strip().nextButton(), "next arrow",
                [page] { return strip().index() == page + 1; }, "the next page", true);
    }
}

// Once the flights have settled, every choice that rested on the page before its storm rests on
// it again (an item a dispenser presented may have been taken).
void StormTour::checkChoicesBack(int page,
                                 const std::vector<engine::anim::Handle<DisplayObject>>& kept) {
    // 2 seconds at 60 frames a second are 120 frames. The items page waits them too, before it is
    // let off the check.
    waitFrames(int(SETTLE_SECONDS / FRAME));
    const game::ITable& shown = strip().page(page);
    if (dynamic_cast<const game::ItemsTable*>(&shown)) return;
    for (const auto& choice : kept)
        if (!choice || !within(choice.get(), &shown))
            fail(std::string("on the garage's ") + PAGES[page] + " page a " +
                 (choice ? describe(choice.get()) : "choice") + " never came back to the page");
}

void StormTour::photo() {
    leave(
        pageArena(strip().index()), garage().hood->photoButton(), "photo button",
        [] { return garage().hood->closeButton() != nullptr; }, "the photo");
    // Built only after the photo shows, since the close button does not exist before that.
    const Arena arena = photoArena();
    // Now and then a child closes the photo as soon as it shows.
    storm(arena, dice_.chance(0.3) ? 0 : dice_.roll(GESTURES_MIN, GESTURES_MAX));
    leave(
        arena, *garage().hood->closeButton(), "close button",
        [] { return !garage().hood->cameraMode(); }, "the garage");
}

void StormTour::toMap() {
    leaveGarage(garage().hood->mapButton(), "map button", mapUncovered, "the map");
}

void StormTour::map() {
    const Arena arena = mapArena();
    storm(arena, dice_.roll(GESTURES_MIN, GESTURES_MAX));
    // Only open scenes are drawn from, so at least one must be open. With scenes 0, 1 and 4 open,
    // a roll of 2 picks scene 4, called "scene 5" in messages.
    std::vector<int> open;
    for (int scene = 0; scene < game::Map::SCENES; ++scene)
        if (root().map()->button(scene).isOpen()) open.push_back(scene);
    scene_ = open[size_t(dice_.roll(0, int(open.size()) - 1))];
    leave(
        arena, root().map()->button(scene_), "scene " + std::to_string(scene_ + 1),
        [this] {
            // A level object alone is no arrival: it must be set up, be the scene that was
            // pressed, and have its car in a space. The car is looked at last, once the level is
            // known to be set up.
            game::Game* level = root().game();
            return level && level->isSetUp() && level->sceneId == scene_ && level->car->space();
        },
        "scene " + std::to_string(scene_ + 1));
}

// A storm may leave the car where the script cannot finish, so an unfinished drive is reported but
// is no failure. Either way out ends on the map and reads the keys again, as pickups in the scene
// may have unlocked some.
void StormTour::level() {
    storm(levelArena(false), dice_.roll(GESTURES_MIN, GESTURES_MAX));
    if (drive()) return levelEnd();
    say_("storm: step " + std::to_string(step_) + ": scene " + std::to_string(scene_ + 1) +
         " not finished after the storm; left by the exit");
    leave(levelArena(false), hud().exitButton(), "exit button", mapUncovered, "the map");
    model_.keys = keysOf(*root().lockedItemMgr);
}

// Drives to the finish as the level autoplay does; true once the level-end window shows.
bool StormTour::drive() {
    game::Game& level = *root().game();
    Driver driver(app_.gpu().stage(), hud(), options_.scripts[size_t(scene_)]);
    // Distances for the script count from where the storm left the car.
    const double startX = level.car->position().x;
    double tipped = 0;
    // At most about 9000 frames are played. The finish is looked for before the fall, so a car
    // that has finished counts even if it then drops. recover() gets the tipped time as it stood
    // after the frame before.
    for (double t = 0; t < DRIVE_SECONDS; t += FRAME) {
        if (hud().final().stage()) return true;
        if (level.car->position().y > FALLEN_Y) return false;
        const double distance = level.car->position().x - startX;
        driver.step(distance, FRAME);
        driver.recover(tipped, distance, FRAME);
        app_.frame(FRAME);
        tipped = tippedAfter(*level.car, tipped, FRAME);
    }
    return false;
}

// The gifts are read while the level's hood is still there, but the model learns of the finish
// only once the map has arrived.
void StormTour::levelEnd() {
    gifts_ = hud().giftHood->count;
    const Arena arena = levelArena(true);
    storm(arena, dice_.roll(GESTURES_MIN, GESTURES_MAX));
    leave(arena, *hud().final().nextButton(), "next button", mapUncovered, "the map");
    model_.finished(scene_, gifts_);
    model_.keys = keysOf(*root().lockedItemMgr);
}

void StormTour::garageFromMap() {
    const Arena arena = mapArena();
    storm(arena, dice_.roll(GESTURES_MIN, GESTURES_MAX));
    leave(arena, root().map()->garagePoint(), "garage point", garageShown, "the garage");
    checkGarageArrival();
    storm(pageArena(strip().index()), dice_.roll(GESTURES_MIN, GESTURES_MAX));
    noteKeysUsed();
    leaveGarage(garage().hood->backButton(), "back button", shelfShown, "the shelf");
}

void StormTour::backToStart() { shelf(true); }

// The car's look once the garage has gone is what the storm did to it there.
void StormTour::leaveGarage(const DisplayObject& exit, const std::string& button,
                            const std::function<bool()>& arrived, const std::string& where) {
    // The id is read before the press, while the car is still in the garage; the look is taken
    // after the arrival and the settling.
    const int id = garageCarId();
    leave(pageArena(strip().index()), exit, button, arrived, where);
    // A choice dropped by a finger lifted on the way out lands once its flight has ended.
    waitFrames(int(SETTLE_SECONDS / FRAME));
    model_.leftGarage(id, garageLook());
    noteKeysUsed();
}

// In the garage new keys get used: fewer of them are new, and none is locked again.
void StormTour::noteKeysUsed() {
    // The check comes before the update, since new values taken over first would only be compared
    // with themselves. Only `fresh` is taken over, so the model's other key data stays as it was.
    Arena garagePage{.name = "garage", .garage = true};
    checkKeys(garagePage);
    model_.keys.fresh = keysOf(*root().lockedItemMgr).fresh;
}

// Time may run out between any two legs, so the tour can stop in the garage or in a scene before
// the leg that would have told the model. That is made up for here, before the records are
// compared.
void StormTour::checkRecords(const std::function<int()>& browsed) {
    if (garageShown()) {
        model_.leftGarage(garageCarId(), garageLook());
        noteKeysUsed();
    }
    if (shown(root().game())) model_.keys = keysOf(*root().lockedItemMgr);
    for (const auto& record : game::CarSetup::instance->cars) {
        const std::string differs = model_.recordDifference(record->id, recordLook(*record));
        if (!differs.empty()) fail(differs);
    }
    // The browser may be asked a little late, so its count is first awaited and then compared
    // exactly: with 3 right answers, 2 requests fail by running out of time and 4 by the second
    // test.
    until([&] { return browsed() >= model_.browsed; }, "the browser was not asked to open");
    if (browsed() != model_.browsed)
        fail("the browser was asked " + std::to_string(browsed()) + " times for " +
             std::to_string(model_.browsed) + " right answers");
}

void StormTour::until(const std::function<bool()>& done, const std::string& what) {
    if (!runUntil(app_, done, ARRIVAL_SECONDS)) fail(what);
}

void StormTour::waitFrames(int frames) {
    for (int i = 0; i < frames; ++i) app_.frame(FRAME);
}

}  // namespace autoplay
