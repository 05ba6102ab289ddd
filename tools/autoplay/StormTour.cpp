#include "tools/autoplay/StormTour.h"

#include <chrono>
#include <cmath>
#include <numbers>

#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "game/Application.h"
#include "game/Game.h"
#include "game/Launcher.h"
#include "game/com/tazuworks/components/KidLock.h"
#include "game/garage/items/Item.h"
#include "game/physics/Car.h"
#include "game/physics/CarBody.h"
#include "game/physics/CarData.h"
#include "game/physics/CarSetup.h"
#include "game/physics/WheelBody.h"
#include "game/tools/display/SimpleButton.h"
#include "game/utils/LockedItemsMgr.h"
#include "game/view/Black.h"
#include "game/view/Conveyor.h"
#include "game/view/DecorationsTable.h"
#include "game/view/DrawSelector.h"
#include "game/view/DrawTable.h"
#include "game/view/GarageHood.h"
#include "game/view/GiftHood.h"
#include "game/view/Hood.h"
#include "game/view/ItemsSelector.h"
#include "game/view/ItemsTable.h"
#include "game/view/JumpButton.h"
#include "game/view/Palette.h"
#include "game/view/Pedal.h"
#include "game/view/ShelfCar.h"
#include "game/view/Speedometer.h"
#include "game/view/Table.h"
#include "game/view/WheelSelector.h"
#include "game/view/WheelsTable.h"
#include "game/window/CarShelf.h"
#include "game/window/Final.h"
#include "game/window/Garage.h"
#include "game/window/Map.h"
#include "game/window/MapButton.h"
#include "game/window/Start.h"
#include "tools/autoplay/Driver.h"
#include "tools/autoplay/SceneRoad.h"

namespace autoplay {

namespace {

using engine::display::DisplayObject;
using engine::render::Point;

constexpr double FRAME = 1.0 / 60;
// Real time a road may take to arrive, loads on worker threads included.
constexpr double ARRIVAL_SECONDS = 120;
// Game time a covered button may take to come free, and a scene's drive to its finish.
constexpr double PRESSABLE_SECONDS = 3, DRIVE_SECONDS = 150;
// Game time after a page's storm for every flight of a choice back to its place.
constexpr double SETTLE_SECONDS = 2;
// Below this world y the level run destroys the car's bodies: it can never finish.
constexpr double FALLEN_Y = 2000;
constexpr int GESTURES_MIN = 6, GESTURES_MAX = 14;
constexpr int GAP_FRAMES = 20, ATTEMPTS = 8;
const char* const PAGES[game::Table::PAGES] = {"painting", "wheels", "stickers", "items"};

game::Launcher& root() { return *game::Launcher::instance; }
game::Garage& garage() { return *root().garage(); }
game::Table& strip() { return *garage().hood->table; }
game::Hood& hud() { return *root().game()->menu(); }

bool within(const DisplayObject* object, const DisplayObject* holder) {
    for (const DisplayObject* o = object; o; o = o->parent())
        if (o == holder) return true;
    return false;
}

bool withinAny(const DisplayObject* object, const Objects& holders) {
    for (const DisplayObject* holder : holders)
        if (within(object, holder)) return true;
    return false;
}

bool onStage(const DisplayObject* object) {
    const DisplayObject* top = object;
    while (top && top->parent()) top = top->parent();
    return top && dynamic_cast<const engine::display::Stage*>(top);
}

Objects shownOf(const Objects& objects) {
    Objects shown;
    for (const DisplayObject* object : objects)
        if (object && onStage(object)) shown.push_back(object);
    return shown;
}

Objects childrenOf(const engine::display::Sprite& holder) {
    Objects children;
    for (int i = 0; i < holder.numChildren(); ++i) children.push_back(holder.getChildAt(i));
    return children;
}

bool shown(const DisplayObject* screen) { return screen && screen->parent(); }

// The object's kind and the kinds of the two holders above it.
std::string describe(const DisplayObject* object) {
    if (!object) return "nothing";
    std::string kinds = typeid(*object).name();
    const DisplayObject* holder = object->parent();
    for (int i = 0; i < 2 && holder; ++i, holder = holder->parent())
        kinds += std::string(" in ") + typeid(*holder).name();
    return kinds;
}

// The garage car's body, wheels, and what is stuck and plugged on it.
Objects carParts() {
    const game::Car& car = *garage().car;
    Objects parts{car.carBodySprite, car.frontWheelGr, car.rearWheelGr};
    for (const auto* holder : {car.carBodySprite->itemsHolder, car.carBodySprite->stickersHolder})
        for (const DisplayObject* child : childrenOf(*holder)) parts.push_back(child);
    return parts;
}

// What a garage page offers: the painting tools and palette, the wheel selectors, the board's
// stickers, the items the dispensers present.
Objects choicesOn(const game::ITable& page) {
    Objects choices;
    if (auto* draw = dynamic_cast<const game::DrawTable*>(&page)) {
        for (const auto* tool : draw->selectors()) choices.push_back(tool);
        choices.push_back(&draw->palette());
    } else if (auto* wheels = dynamic_cast<const game::WheelsTable*>(&page)) {
        for (const auto* selector : wheels->selectors()) choices.push_back(selector);
    } else if (auto* stickers = dynamic_cast<const game::DecorationsTable*>(&page)) {
        choices = childrenOf(stickers->board());
    } else if (auto* items = dynamic_cast<const game::ItemsTable*>(&page)) {
        for (int i = 0; i < game::ItemsTable::SELECTORS; ++i)
            if (const auto* item = items->selector(i).item()) choices.push_back(item);
    }
    return choices;
}

// The choices of a page resting on it.
Objects restingOn(const game::ITable& page) {
    Objects resting;
    for (const DisplayObject* choice : choicesOn(page))
        if (within(choice, &page)) resting.push_back(choice);
    return resting;
}

// The gate's button showing the right answer, or the first one that does not.
const DisplayObject& answerButton(const game::KidLock& lock, bool right) {
    const int answer = lock.questions()[size_t(lock.current())].answer;
    for (int n = 1; n <= 6; ++n) {
        auto* button = lock.part<engine::overlay::Clip>("but" + std::to_string(n));
        const auto& text = button->part<engine::display::TextField>("numberT")->text();
        if ((std::stoi(text) == answer) == right) return *button;
    }
    return *lock.part("closebut");
}

bool startReady() { return playButtonGrown() && !root().startWindow()->kidLock.onDisplay(); }

bool mapUncovered() {
    game::Map* map = root().map();
    return shown(map) && !map->cover() && !shown(root().garage()) && !shown(root().game());
}

bool garageShown() {
    return shown(root().garage()) && !shown(root().shelf()) && !shown(root().map());
}

// The shelf stays under the start screen when home is pressed: shown alone, it has arrived.
bool shelfShown() {
    return shown(root().shelf()) && !shown(root().garage()) && !shown(root().startWindow());
}

}  // namespace

StormTour::StormTour(game::Application& app, const StormOptions& options, StormModel& model,
                     std::function<void(const std::string&)> say)
    : app_(app),
      options_(options),
      model_(model),
      say_(std::move(say)),
      fingers_(app),
      dice_(options.seed) {}

std::string StormTour::run(const std::function<int()>& browsed) {
    const auto began = std::chrono::steady_clock::now();
    auto timeUp = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count() >=
               options_.seconds;
    };
    try {
        until(startReady, "the start screen never showed its play button");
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
    leave(
        arena, answerButton(lock, true), "right answer", [&] { return !gateShown(); },
        "the browser");
    comeBackFromTheBrowser();
}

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
    if (home)
        return leave(
            arena, *root().shelf()->homeButton(), "home button",
            [] { return shown(root().startWindow()) && !root().black.onDisplay(); },
            "the start screen");
    const int slot = dice_.roll(0, 3);
    leave(arena, *root().shelf()->cars()[size_t(slot)], "car " + std::to_string(slot + 1),
          garageShown, "the garage");
    checkGarageArrival();
}

void StormTour::garagePages() {
    for (int page = strip().index(); page > 0; --page)
        leave(
            pageArena(page), strip().backButton(), "back arrow",
            [page] { return strip().index() == page - 1; }, "the page before", true);
    for (int page = 0; page < game::Table::PAGES; ++page) {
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
    std::vector<int> open;
    for (int scene = 0; scene < game::Map::SCENES; ++scene)
        if (root().map()->button(scene).isOpen()) open.push_back(scene);
    scene_ = open[size_t(dice_.roll(0, int(open.size()) - 1))];
    leave(
        arena, root().map()->button(scene_), "scene " + std::to_string(scene_ + 1),
        [this] {
            game::Game* level = root().game();
            return level && level->isSetUp() && level->sceneId == scene_ && level->car->space();
        },
        "scene " + std::to_string(scene_ + 1));
}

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
    const double startX = level.car->position().x;
    double tipped = 0;
    for (double t = 0; t < DRIVE_SECONDS; t += FRAME) {
        if (hud().final().stage()) return true;
        if (level.car->position().y > FALLEN_Y) return false;
        const double distance = level.car->position().x - startX;
        driver.step(distance, FRAME);
        driver.recover(tipped, distance, FRAME);
        app_.frame(FRAME);
        const double turn = std::remainder(level.car->carbody->rotation(), 2 * std::numbers::pi);
        tipped = std::abs(turn) > std::numbers::pi / 2 ? tipped + FRAME : 0;
    }
    return false;
}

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
    const int id = garageCarId();
    leave(pageArena(strip().index()), exit, button, arrived, where);
    // A choice dropped by a finger lifted on the way out lands once its flight has ended.
    waitFrames(int(SETTLE_SECONDS / FRAME));
    model_.leftGarage(id, garageLook());
    noteKeysUsed();
}

// In the garage new keys get used: fewer of them are new, and none is locked again.
void StormTour::noteKeysUsed() {
    Arena garagePage{.name = "garage", .garage = true};
    checkKeys(garagePage);
    model_.keys.fresh = keysOf(*root().lockedItemMgr).fresh;
}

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
    until([&] { return browsed() >= model_.browsed; }, "the browser was not asked to open");
    if (browsed() != model_.browsed)
        fail("the browser was asked " + std::to_string(browsed()) + " times for " +
             std::to_string(model_.browsed) + " right answers");
}

// ---- arenas ----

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
    arena.drops = [] {
        const game::Car& car = *garage().car;
        return Objects{car.carBodySprite, car.frontWheelGr, car.rearWheelGr};
    };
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

Arena StormTour::mapArena() const {
    Arena arena{.name = "map", .screens = {"map"}};
    arena.exits = [] {
        Objects all{&root().map()->garagePoint()};
        for (int scene = 0; scene < game::Map::SCENES; ++scene)
            all.push_back(&root().map()->button(scene));
        return all;
    };
    arena.targets = [exits = arena.exits] {
        Objects aims = exits();
        aims.push_back(root().map());
        return aims;
    };
    return arena;
}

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

// ---- storms ----

void StormTour::storm(const Arena& arena, int gestures) {
    const long first = step_ + 1;
    for (int i = 0; i < gestures; ++i) gesture(arena);
    say_("storm: steps " + std::to_string(first) + "-" + std::to_string(step_) + ", round " +
         std::to_string(round_) + ": " + arena.name + ", " + std::to_string(gestures) +
         " gestures");
}

void StormTour::gesture(const Arena& arena) {
    ++step_;
    Dice dice(dice_.next());
    const Gesture made = randomGesture(arena, dice);
    if (arena.before) arena.before();
    Begun begun;
    fingers_.play(made, FRAME, [&](const Stroke& s) { return mayBegin(arena, s, begun); });
    checkArena(arena, begun);
    waitFrames(dice.roll(0, GAP_FRAMES));
}

Gesture StormTour::randomGesture(const Arena& arena, Dice& dice) const {
    const Objects aims = shownOf(arena.targets());
    const Objects drops = arena.drops ? shownOf(arena.drops()) : Objects{};
    const int kind = dice.roll(0, 9);
    const int fingers = kind < 7 ? 1 : kind < 9 ? 2 : 3;
    Gesture made;
    for (int i = 0; i < fingers; ++i) made.push_back(randomStroke(arena, dice, aims, drops));
    return made;
}

// Down on a target or anywhere; a tap, or a drag to a drop place, a target or anywhere.
Stroke StormTour::randomStroke(const Arena& arena, Dice& dice, const Objects& aims,
                               const Objects& drops) const {
    auto onOneOf = [&](const Objects& places) {
        return windowPoint(*places[size_t(dice.roll(0, int(places.size()) - 1))], arena.overlay,
                           &dice);
    };
    auto somewhere = [&] {
        return aims.empty() || !dice.chance(0.6) ? anywhere(dice) : onOneOf(aims);
    };
    Stroke stroke;
    stroke.from = somewhere();
    const bool drag = dice.chance(0.4);
    stroke.to = !drag                                ? stroke.from
                : !drops.empty() && dice.chance(0.5) ? onOneOf(drops)
                                                     : somewhere();
    stroke.down = dice.roll(0, 4);
    stroke.up = stroke.down + (drag ? dice.roll(4, 40) : dice.roll(1, 15));
    return stroke;
}

bool StormTour::mayBegin(const Arena& arena, const Stroke& stroke, Begun& begun) const {
    const DisplayObject* hit = hitAt(stroke.from, arena.overlay);
    if (withinAny(hit, shownOf(arena.exits()))) return false;
    for (const DisplayObject* o = hit; o; o = o->parent()) {
        begun.objects.insert(o);
        begun.wheelSelector = begun.wheelSelector || dynamic_cast<const game::WheelSelector*>(o);
    }
    return true;
}

void StormTour::leave(const Arena& arena, const DisplayObject& exit, const std::string& button,
                      const std::function<bool()>& arrived, const std::string& where, bool alone) {
    ++step_;
    Dice dice(dice_.next());
    const Point at = pressPoint(arena, exit, dice);
    awaitPressable(arena, exit, at, button);
    Gesture made{{at, at, 0, dice.roll(1, 8)}};
    Objects aims = shownOf(arena.targets());
    if (!alone)
        for (const DisplayObject* other : shownOf(arena.exits())) aims.push_back(other);
    // The other fingers are down before the exit's finger lets go, and let go after it.
    for (int extra = dice.roll(0, 2); extra > 0; --extra) {
        Stroke stroke = randomStroke(arena, dice, aims, {});
        stroke.down = dice.roll(0, made.front().up - 1);
        stroke.up = made.front().up + dice.roll(1, 40);
        made.push_back(stroke);
    }
    Begun begun;
    fingers_.play(made, FRAME, [&](const Stroke& s) {
        return &s == &made.front() || !alone || mayBegin(arena, s, begun);
    });
    until(arrived, "the " + button + " on the " + arena.name + " never led to " + where);
}

// Somewhere on the exit's own pictures, whatever may lie over them; else its centre.
Point StormTour::pressPoint(const Arena& arena, const DisplayObject& exit, Dice& dice) const {
    const Point at = windowPoint(exit, arena.overlay, &dice);
    const Point local = exit.globalToLocal(arena.overlay ? at : toStage(at));
    const bool onIt = const_cast<DisplayObject&>(exit).hitTest(local) != nullptr;
    return onIt ? at : windowPoint(exit, arena.overlay, nullptr);
}

void StormTour::awaitPressable(const Arena& arena, const DisplayObject& exit, Point at,
                               const std::string& button) {
    for (double t = 0; t < PRESSABLE_SECONDS; t += FRAME) {
        if (within(hitAt(at, arena.overlay), &exit)) return;
        app_.frame(FRAME);
    }
    fail("the " + button + " on the " + arena.name +
         " takes no press: " + describe(hitAt(at, arena.overlay)) + " lies over it");
}

void StormTour::checkArena(const Arena& arena, const Begun& begun) const {
    const auto screens = shownScreens();
    if (screens != arena.screens) {
        std::string names;
        for (const auto& name : screens) names += " " + name;
        fail("the " + arena.name + " gave way to:" + names);
    }
    if (!arena.overlay && !app_.gpu().isStarted()) fail("the " + arena.name + " stopped");
    checkKeys(arena);
    if (!arena.check) return;
    const std::string wrong = arena.check(begun);
    if (!wrong.empty()) fail("on the " + arena.name + ": " + wrong);
}

void StormTour::checkKeys(const Arena& arena) const {
    if (arena.level) return;
    const Keys now = keysOf(*root().lockedItemMgr);
    if (now.locked != model_.keys.locked) fail("a key was unlocked on the " + arena.name);
    const bool fewer = std::includes(model_.keys.fresh.begin(), model_.keys.fresh.end(),
                                     now.fresh.begin(), now.fresh.end());
    if (now.fresh != model_.keys.fresh && !(arena.garage && fewer))
        fail("the new keys changed on the " + arena.name);
}

void StormTour::waitFrames(int frames) {
    for (int i = 0; i < frames; ++i) app_.frame(FRAME);
}

void StormTour::until(const std::function<bool()>& done, const std::string& what) {
    if (!runUntil(app_, done, ARRIVAL_SECONDS)) fail(what);
}

// ---- places ----

Point StormTour::windowPoint(const DisplayObject& object, bool overlay, Dice* jitter) const {
    const engine::render::Rect box = object.bounds(nullptr);
    Point p{box.x + box.width / 2, box.y + box.height / 2};
    if (jitter) {
        p.x += jitter->between(-box.width / 3, box.width / 3 + 0.01f);
        p.y += jitter->between(-box.height / 3, box.height / 3 + 0.01f);
    }
    if (overlay) return p;
    const auto screen = app_.runtime().screen();
    const auto& stage = app_.gpu().stage();
    return {p.x * float(screen.width) / stage.stageWidth(),
            p.y * float(screen.height) / stage.stageHeight()};
}

Point StormTour::anywhere(Dice& dice) const {
    const auto screen = app_.runtime().screen();
    return {dice.between(0, float(screen.width)), dice.between(0, float(screen.height))};
}

// What a finger going down at a window point lands on: the overlay's, where it has something
// there, or the GPU layer's.
const DisplayObject* StormTour::hitAt(Point window, bool overlay) const {
    auto& top = app_.overlay().stage();
    const DisplayObject* above = top.hitTest(window);
    if (overlay || (above && above != &top)) return above;
    return app_.gpu().stage().hitTest(toStage(window));
}

Point StormTour::toStage(Point window) const {
    const auto screen = app_.runtime().screen();
    const auto& stage = app_.gpu().stage();
    return {window.x * stage.stageWidth() / float(screen.width),
            window.y * stage.stageHeight() / float(screen.height)};
}

// The root's screens on the display list, bottom first.
std::vector<std::string> StormTour::shownScreens() const {
    const std::pair<const char*, const DisplayObject*> screens[] = {{"start", root().startWindow()},
                                                                    {"shelf", root().shelf()},
                                                                    {"garage", root().garage()},
                                                                    {"map", root().map()},
                                                                    {"level", root().game()}};
    std::vector<std::pair<int, std::string>> shownAt;
    for (auto [name, screen] : screens)
        if (screen && screen->parent() == &root())
            shownAt.emplace_back(root().getChildIndex(screen), name);
    std::sort(shownAt.begin(), shownAt.end());
    std::vector<std::string> names;
    for (const auto& [at, name] : shownAt) names.push_back(name);
    return names;
}

// ---- the garage's car ----

int StormTour::garageCarId() const { return garage().car->data->id; }

CarLook StormTour::garageLook() const {
    const game::Car& car = *garage().car;
    return lookOf(*car.carBodySprite, car.frontWheelGr->data.get(), car.rearWheelGr->data.get());
}

void StormTour::checkGarageArrival() const {
    const CarLook* left = model_.car(garageCarId());
    if (!left) return;
    const CarLook found = garageLook();
    if (found != *left)
        fail("car " + std::to_string(garageCarId()) + " came back to the garage with " +
             found.describe() + "; the storm left it with " + left->describe());
}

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
    for (const OnCar& thing : onCar_) {
        const DisplayObject* now = thing.alive.get();
        const bool kept =
            now && (now->parent() == body.itemsHolder || now->parent() == body.stickersHolder);
        if (!kept && !begun.on(thing.was)) return "a " + thing.kind + " left the car untouched";
    }
    const CarLook look = garageLook();
    if ((look.front != lookBefore_.front || look.rear != lookBefore_.rear) && !begun.wheelSelector)
        return "the wheels changed with no selector dropped: " + look.describe();
    return {};
}

}  // namespace autoplay
