/*
 * Describes each screen to the gesture storm as an Arena: what fingers aim at, which buttons lead
 * away, where drags may end and what must still hold after a gesture. The lists are lambdas, so
 * they ask the running game anew each time and pick up pieces that come and go. On several screens
 * the exits are among the targets too: a storm gesture refuses a finger that would begin on one,
 * while leave() presses one on purpose. The second half compares the garage's car with the model
 * on arrival and with a snapshot taken before each gesture.
 */
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "game/Game.h"
#include "game/Launcher.h"
#include "game/garage/Table.h"
#include "game/physics/Car.h"
#include "game/tools/display/SimpleButton.h"
#include "game/view/Conveyor.h"
#include "game/view/GarageHood.h"
#include "game/view/GiftHood.h"
#include "game/view/Hood.h"
#include "game/view/JumpButton.h"
#include "game/view/Pedal.h"
#include "game/view/ShelfCar.h"
#include "game/view/Speedometer.h"
#include "game/window/CarShelf.h"
#include "game/window/Final.h"
#include "game/window/Garage.h"
#include "game/window/Map.h"
#include "game/window/MapButton.h"
#include "game/window/Start.h"
#include "tools/autoplay/Driver.h"
#include "tools/autoplay/SceneRoad.h"
#include "tools/autoplay/StormScreens.h"
#include "tools/autoplay/StormTour.h"

namespace autoplay {

using engine::display::DisplayObject;
using engine::render::Point;
using namespace screens;

// The expected screens are read from the display list at this moment, so build the arena once the
// screens have settled; one still sliding away would become part of what every later check
// demands.
Arena StormTour::startArena() const {
    game::Start* start = root().startWindow();
    Arena arena{.name = "start screen", .screens = shownScreens()};
    arena.targets = [start] { return Objects{start, start->playButton(), start->parentsButton()}; };
    arena.exits = [start] { return Objects{start->playButton(), start->parentsButton()}; };
    arena.check = [](const Begun&) {
        return root().startWindow()->kidLock.onDisplay() ? "the gate opened" : "";
    };
    return arena;
}

// The gate lies on the overlay, so its points stay in window coordinates and hits are looked up
// there alone. The screen beneath must stand still, the reverse of what checkArena asks of the
// other arenas. All six number buttons count as exits, whichever holds the answer, so no storm
// finger begins on one.
Arena StormTour::gateArena() const {
    const game::KidLock* lock = root().startWindow()->kidLock.get();
    Arena arena{.name = "gate", .screens = shownScreens(), .overlay = true};
    auto buttons = [lock] {
        Objects exits{lock->part("closebut"), lock->part("bad")};
        for (int n = 1; n <= 6; ++n) exits.push_back(lock->part("but" + std::to_string(n)));
        return exits;
    };
    arena.targets = [lock, buttons] {
        Objects aims = buttons();
        aims.push_back(lock->part("panel"));
        return aims;
    };
    arena.exits = buttons;
    arena.check = [this](const Begun&) {
        if (!root().startWindow()->kidLock.onDisplay()) return "the gate went";
        return app_.gpu().isStarted() ? "the screen under the gate runs" : "";
    };
    return arena;
}

// Every car is an exit, so a storm finger may begin on a belt or the wall but not where it would
// hit a car.
Arena StormTour::shelfArena() const {
    Arena arena{.name = "shelf", .screens = {"shelf"}};
    auto exits = [] {
        Objects all{root().shelf()->homeButton()};
        for (game::ShelfCar* car : root().shelf()->cars()) all.push_back(car);
        return all;
    };
    arena.exits = exits;
    arena.targets = [exits] {
        Objects aims = exits();
        for (game::Conveyor* belt : root().shelf()->belts()) aims.push_back(belt);
        aims.push_back(root().shelf()->wall());
        return aims;
    };
    return arena;
}

// The strip's next and back buttons count as exits although the garage stays shown: they change
// the page, and the check insists that the strip is still on `page`. The number also picks the
// name from PAGES, so it must be 0 to 3.
Arena StormTour::pageArena(int page) {
    Arena arena{.name = std::string("garage, ") + PAGES[page] + " page",
                .screens = {"garage"},
                .garage = true};
    arena.exits = [] {
        const game::GarageHood& hood = *garage().hood;
        return Objects{&hood.mapButton(), &hood.backButton(), &hood.photoButton(),
                       &strip().nextButton(), &strip().backButton()};
    };
    arena.targets = [page] {
        Objects aims = carParts();
        for (const DisplayObject* choice : choicesOn(strip().page(page))) aims.push_back(choice);
        return aims;
    };
    // When any of these is on stage, randomStroke ends about half of the drags here, so choices
    // taken from the strip often come down over the car.
    arena.drops = [] {
        const game::Car& car = *garage().car;
        return Objects{car.carBodySprite, car.frontWheelGr, car.rearWheelGr};
    };
    // checkGarageGesture compares with this snapshot, so it has to be taken afresh before the
    // fingers go down.
    arena.before = [this] { noteCar(); };
    arena.check = [this, page](const Begun& begun) {
        if (strip().index() != page) return std::string("the strip turned to another page");
        return checkGarageGesture(begun);
    };
    return arena;
}

Arena StormTour::photoArena() const {
    Arena arena{.name = "garage photo", .screens = {"garage"}};
    arena.exits = [] { return Objects{garage().hood->closeButton()}; };
    arena.targets = [] {
        return Objects{&garage().hood->photoLayer(), garage().hood->closeButton()};
    };
    arena.check = [](const Begun&) {
        return garage().hood->cameraMode() ? "" : "the photo closed";
    };
    return arena;
}

// Needs no check of its own: checkArena's comparison of the shown screens already notices a finger
// that led away from the map.
Arena StormTour::mapArena() const {
    Arena arena{.name = "map", .screens = {"map"}};
    arena.exits = [] {
        Objects all{&root().map()->garagePoint()};
        for (int scene = 0; scene < game::Map::SCENES; ++scene)
            all.push_back(&root().map()->button(scene));
        return all;
    };
    // Copies the exits function into the closure; a reference to the local arena would dangle once
    // the arena is returned.
    arena.targets = [exits = arena.exits] {
        Objects aims = exits();
        aims.push_back(root().map());
        return aims;
    };
    return arena;
}

// The level-end window belongs to the level's HUD, so both arenas expect the "level" screen and
// the checks tell them apart: either the window keeps its stage or the scene stays set up. The
// `level` flag makes checkKeys skip its comparison, because playing a scene may unlock keys.
// scene_ counts from 0, so 4 is named "scene 5".
Arena StormTour::levelArena(bool ended) const {
    Arena arena{.name = ended ? "level-end window" : "scene " + std::to_string(scene_ + 1),
                .screens = {"level"},
                .level = true};
    if (ended) {
        arena.exits = [] {
            const game::Final& window = hud().final();
            return Objects{window.nextButton(), window.replayButton(), window.bannerButton()};
        };
        arena.targets = [exits = arena.exits] {
            Objects aims = exits();
            aims.push_back(&hud().final());
            return aims;
        };
        arena.check = [](const Begun&) {
            return hud().final().stage() ? "" : "the level-end window went";
        };
        return arena;
    }
    arena.exits = [] { return Objects{&hud().exitButton()}; };
    arena.targets = [] {
        return Objects{&hud().gasPedal(),    &hud().reversePedal(), &hud().jumpButton(),
                       &hud().speedometer(), hud().giftHood,        root().game()};
    };
    arena.check = [](const Begun&) {
        return root().game()->isSetUp() ? "" : "the scene was cleared";
    };
    return arena;
}

// ---- the garage's car ----

int StormTour::garageCarId() const { return garage().car->data->id; }

CarLook StormTour::garageLook() const {
    const game::Car& car = *garage().car;
    return lookOf(*car.carBodySprite, car.frontWheelGr->data.get(), car.rearWheelGr->data.get());
}

// A car the model holds no look for is passed over, since it has not yet left the garage and there
// is nothing to compare it with.
void StormTour::checkGarageArrival() const {
    const CarLook* left = model_.car(garageCarId());
    if (!left) return;
    const CarLook found = garageLook();
    if (found != *left)
        fail("car " + std::to_string(garageCarId()) + " came back to the garage with " +
             found.describe() + "; the storm left it with " + left->describe());
}

// Notes three things per item or sticker: a handle that tells later whether the object still
// exists, its plain address to match against the touched objects, and its description, written now
// because the object may be gone when the check needs it.
void StormTour::noteCar() {
    onCar_.clear();
    const game::CarBody& body = *garage().car->carBodySprite;
    for (const auto* holder : {body.itemsHolder, body.stickersHolder})
        for (const DisplayObject* child : childrenOf(*holder))
            onCar_.push_back({const_cast<DisplayObject*>(child), child, describe(child)});
    lookBefore_ = garageLook();
}

// Nothing leaves the car that no finger began on, and its wheels change only by a selector.
std::string StormTour::checkGarageGesture(const Begun& begun) const {
    const game::CarBody& body = *garage().car->carBodySprite;
    // A thing that moved between the two holders still counts as kept. Things added since the
    // snapshot are not looked at here.
    for (const OnCar& thing : onCar_) {
        const DisplayObject* now = thing.alive.get();
        const bool kept =
            now && (now->parent() == body.itemsHolder || now->parent() == body.stickersHolder);
        if (!kept && !begun.on(thing.was)) return "a " + thing.kind + " left the car untouched";
    }
    // A changed wheel is accepted if any finger of the gesture began inside a wheel selector,
    // whether or not that finger caused the change.
    const CarLook look = garageLook();
    if ((look.front != lookBefore_.front || look.rear != lookBefore_.rear) && !begun.wheelSelector)
        return "the wheels changed with no selector dropped: " + look.describe();
    return {};
}

}  // namespace autoplay
