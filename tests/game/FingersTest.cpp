// Two and three fingers at once on the buttons that lead from one screen to another, in the real
// application: each press runs its road once, the garage strip stays within its pages, and a
// finger lifted over a screen that has gone, or that its road has covered, runs nothing.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/Game.h"
#include "game/garage/Table.h"
#include "game/garage/WheelSelector.h"
#include "game/garage/WheelsTable.h"
#include "game/physics/Car.h"
#include "game/physics/WheelBody.h"
#include "game/utils/GroundManager.h"
#include "game/view/Black.h"
#include "game/view/GarageHood.h"
#include "game/view/Hood.h"
#include "game/view/ShelfCar.h"
#include "game/window/CarShelf.h"
#include "game/window/Final.h"
#include "game/window/Map.h"
#include "game/window/MapButton.h"
#include "tests/game/RunningGame.h"

using engine::display::DisplayObject;
using game::Launcher;

namespace {

using Target = std::function<const DisplayObject&()>;
using Screens = std::vector<std::string>;

// Fingers go down on the targets in turn and up in the order of `lifts` (indices into them).
struct Presses {
    const char* what;
    // Functions, not references, because restart() replaces the application between cases: the
    // button is looked up when its finger goes down.
    std::vector<Target> targets;
    // With targets {map, back}, {1, 0} lifts the finger on back first.
    std::vector<int> lifts;
};

// The into and to helpers build on one another: each takes the road of the one before, goes one
// screen further and returns false as soon as a wait fails, so a test can assert on the last one
// alone.
class Fingers : public RunningGame {
protected:
    static Launcher& root() { return *Launcher::instance; }

    // Each finger a frame after the one before, and each lifted where it went down.
    void pressTogether(const Presses& presses) {
        // Kept from the moment of the press, so a finger lifts at its own spot even if the button
        // has moved or its screen has gone; the target is not asked again.
        std::vector<engine::render::Point> points;
        for (size_t i = 0; i < presses.targets.size(); ++i) {
            points.push_back(windowPoint(at(presses.targets[i]())));
            finger(SDL_FINGERDOWN, SDL_FingerID(i), points.back());
            app->frame(FRAME);
        }
        for (int i : presses.lifts) {
            finger(SDL_FINGERUP, i, points[size_t(i)]);
            app->frame(FRAME);
        }
    }
    // The root's screens on the display list.
    static Screens shown() {
        // The order here is fixed and has nothing to do with which screen is in front, so expected
        // lists must follow it: "start" comes before "shelf".
        const std::pair<const char*, const DisplayObject*> screens[] = {
            {"start", root().startWindow()},
            {"shelf", root().shelf()},
            {"garage", root().garage()},
            {"map", root().map()},
            {"level", root().game()}};
        Screens names;
        // The base class's shown(screen) needs its full name, as this class's shown() hides it.
        for (auto [name, screen] : screens)
            if (RunningGame::shown(screen)) names.push_back(name);
        return names;
    }
    // A fresh application for the next case.
    void restart() {
        // Every pointer or reference into the old application is dead after this, so cases fetch
        // theirs again. The framework's own SetUp and TearDown still pair up around these two
        // calls.
        TearDown();
        SetUp();
    }

    bool intoTheMap() {
        if (!tapIntoTheGarage()) return false;
        tap(root().garage()->hood->mapButton());
        return runUntil([] {
            game::Map* map = root().map();
            return RunningGame::shown(map) && !map->cover();
        });
    }
    bool intoTheFirstScene() {
        if (!intoTheMap()) return false;
        tap(root().map()->button(0));
        return runUntil([] {
            game::Game* level = root().game();
            // The level exists before it is ready; the wait ends when it is set up and the black
            // cover has left the display.
            return level && level->isSetUp() && !root().black.onDisplay();
        });
    }
    bool toTheLevelEnd() {
        if (!intoTheFirstScene()) return false;
        // Reports the finish directly instead of driving the car there, then waits for the end
        // window to be on the stage.
        root().game()->groundManager->onFinish();
        if (!runUntil([] { return root().game()->menu()->final().stage() != nullptr; }))
            return false;
        runFor(0.6);  // it pops in
        return true;
    }
};

TEST_F(Fingers, TheStripsArrowsTurnOnePagePerPressAndStayWithinTheFourPages) {
    // Each case starts a page away from the edge and presses more often than there are pages left.
    // Two presses from page 2 would reach 4 if nothing held them, but the last index is 3; two
    // back from page 1 must stop at 0, not -1.
    const struct {
        int from;
        bool next;
        std::vector<int> lifts;  // one finger each, all on the arrow
        int to;
    } cases[] = {
        {2, true, {0, 1}, 3},
        {2, true, {2, 0, 1}, 3},
        {1, false, {1, 0}, 0},
        {1, false, {0, 1, 2}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.next ? "next" : "back") + " from page " +
                     std::to_string(c.from) + " with " + std::to_string(c.lifts.size()));
        restart();
        ASSERT_TRUE(tapIntoTheGarage());
        game::Table& strip = *root().garage()->hood->table;
        // The strip opens on page 0, so `from` steps lead to page `from`. The wait lets it come to
        // rest before the arrow's position is read.
        for (int i = 0; i < c.from; ++i) strip.next();
        runFor(1.5);
        // `next` is copied into the closure, while `strip` is held by reference and so is good for
        // this round of the loop alone.
        const Target arrow = [&strip, next = c.next]() -> const DisplayObject& {
            return next ? strip.nextButton() : strip.backButton();
        };
        // One copy of the arrow per finger, so the length of `lifts` also sets how many fingers go
        // down.
        pressTogether({"", std::vector<Target>(c.lifts.size(), arrow), c.lifts});
        runFor(1.5);
        EXPECT_EQ(strip.index(), c.to);
    }
}

TEST_F(Fingers, OnTheShelfTheFirstCarOrHomeLiftedIsTheOneRoad) {
    // The slot is captured by value because the target is called long after this function has
    // returned.
    auto car = [](int slot) -> Target {
        return [slot]() -> const DisplayObject& { return *root().shelf()->cars()[size_t(slot)]; };
    };
    const Target home = []() -> const DisplayObject& { return *root().shelf()->homeButton(); };
    // `car` is the slot expected in the garage, or -1 where the road leads home. In "two cars" the
    // finger on slot 1 lifts first, so slot 1 wins although slot 0 was pressed first.
    const struct {
        Presses presses;
        Screens screens;
        int car;
    } cases[] = {
        {{"two on one car", {car(0), car(0)}, {0, 1}}, {"garage"}, 0},
        {{"three on one car", {car(1), car(1), car(1)}, {1, 2, 0}}, {"garage"}, 1},
        {{"two cars", {car(0), car(1)}, {1, 0}}, {"garage"}, 1},
        {{"a car, then home", {car(0), home}, {0, 1}}, {"garage"}, 0},
        // The shelf waits under the start screen.
        {{"home, then a car", {car(0), home}, {1, 0}}, {"start", "shelf"}, -1},
        {{"two on home", {home, home}, {0, 1}}, {"start", "shelf"}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.presses.what);
        restart();
        ASSERT_TRUE(tapIntoTheShelf());
        pressTogether(c.presses);
        // Long enough for a second road, had one started, to show up in the screens as well.
        runFor(4);
        EXPECT_EQ(shown(), c.screens);
        if (c.car < 0) continue;
        ASSERT_NE(root().car(), nullptr);
        // The garage's car is matched to its slot by the record the two share.
        EXPECT_EQ(root().car()->data, root().shelf()->cars()[size_t(c.car)]->cardata);
    }
}

TEST_F(Fingers, InTheGarageTheFirstButtonLiftedIsTheOneRoad) {
    const Target map = []() -> const DisplayObject& { return root().garage()->hood->mapButton(); };
    const Target back = []() -> const DisplayObject& {
        return root().garage()->hood->backButton();
    };
    const Target photo = []() -> const DisplayObject& {
        return root().garage()->hood->photoButton();
    };
    const struct {
        Presses presses;
        Screens screens;
        // The photo button leaves the garage on display, just as a press that did nothing would,
        // so the camera mode is what tells them apart.
        bool photoShows;
    } cases[] = {
        {{"two on map", {map, map}, {1, 0}}, {"map"}, false},
        {{"three on back", {back, back, back}, {0, 2, 1}}, {"shelf"}, false},
        {{"map, then back", {map, back}, {0, 1}}, {"map"}, false},
        {{"back, then map", {map, back}, {1, 0}}, {"shelf"}, false},
        {{"two on photo", {photo, photo}, {0, 1}}, {"garage"}, true},
        {{"photo, then map", {photo, map}, {0, 1}}, {"garage"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.presses.what);
        restart();
        ASSERT_TRUE(tapIntoTheGarage());
        pressTogether(c.presses);
        runFor(4);
        EXPECT_EQ(shown(), c.screens);
        // Checked in every case: it must also be off when map or back won.
        EXPECT_EQ(root().garage()->hood->cameraMode(), c.photoShows);
    }
}

TEST_F(Fingers, OnTheMapAndInTheLevelTheFirstButtonLiftedIsTheOneRoad) {
    auto scene = [](int index) -> Target {
        return [index]() -> const DisplayObject& { return root().map()->button(index); };
    };
    const Target garage = []() -> const DisplayObject& { return root().map()->garagePoint(); };
    const Target exit = []() -> const DisplayObject& {
        return root().game()->menu()->exitButton();
    };
    const struct {
        // Picks where the case starts, the first scene or the map.
        bool inTheLevel;
        Presses presses;
        Screens screens;
        // The scene expected to open, or -1 where the road ends on another screen.
        int scene;
    } cases[] = {
        {false, {"two on a scene", {scene(0), scene(0)}, {0, 1}}, {"level"}, 0},
        {false, {"two scenes", {scene(0), scene(1)}, {1, 0}}, {"level"}, 1},
        {false, {"a scene, then the garage", {scene(0), garage}, {0, 1}}, {"level"}, 0},
        {false, {"the garage, then a scene", {scene(0), garage}, {1, 0}}, {"garage"}, -1},
        {false, {"three on the garage", {garage, garage, garage}, {2, 1, 0}}, {"garage"}, -1},
        {true, {"three on exit", {exit, exit, exit}, {0, 1, 2}}, {"map"}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.presses.what);
        restart();
        // Must come after restart() and before the presses, because the targets look up buttons on
        // the screen it reaches.
        ASSERT_TRUE(c.inTheLevel ? intoTheFirstScene() : intoTheMap());
        pressTogether(c.presses);
        runFor(4);
        EXPECT_EQ(shown(), c.screens);
        if (c.scene < 0) continue;
        // The scene loads on a worker thread.
        ASSERT_TRUE(runUntil([] { return root().game()->isSetUp(); }));
        // The name "level" is the same for both scenes, so the id shows which finger won.
        EXPECT_EQ(root().game()->sceneId, c.scene);
    }
}

TEST_F(Fingers, OnTheLevelEndWindowTheFirstButtonLiftedIsTheOneRoad) {
    const Target next = []() -> const DisplayObject& {
        return *root().game()->menu()->final().nextButton();
    };
    const Target replay = []() -> const DisplayObject& {
        return *root().game()->menu()->final().replayButton();
    };
    // Next leads to the map and replay back into a level, so the screen left at the end tells
    // which of the two ran.
    const struct {
        Presses presses;
        Screens screens;
    } cases[] = {
        {{"two on next", {next, next}, {0, 1}}, {"map"}},
        {{"next, then replay", {next, replay}, {0, 1}}, {"map"}},
        {{"replay, then next", {next, replay}, {1, 0}}, {"level"}},
        {{"three on replay", {replay, replay, replay}, {1, 0, 2}}, {"level"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.presses.what);
        restart();
        ASSERT_TRUE(toTheLevelEnd());
        pressTogether(c.presses);
        runFor(4);
        EXPECT_EQ(shown(), c.screens);
        // Each case names a single screen, so the first is the whole answer. On the map, the count
        // of active points must show one finish however many fingers pressed next; after a replay,
        // the level must be ready again, since its name alone was already on display before the
        // press.
        if (c.screens.front() == "map")
            EXPECT_EQ(root().map()->activePoints(), 1) << "one finish";
        else
            EXPECT_TRUE(root().game()->isSetUp());
    }
}

// A wheel dropped by one finger just after another has pressed the garage's back button still
// goes to the car's record, so the shelf shows it and the next pick of the car keeps it.
TEST_F(Fingers, AWheelDroppedAsTheGarageLeavesReachesTheRecord) {
    ASSERT_TRUE(tapIntoTheGarage());
    game::Table& strip = *root().garage()->hood->table;
    // One step from the opening page 0 to the wheels on page 1.
    strip.next();
    runFor(1.5);
    auto& page = static_cast<game::WheelsTable&>(strip.page(1));
    game::Car& car = *root().car();
    game::WheelSelector* chosen = nullptr;
    // Takes a wheel other than the one fitted, the last such on the page. With the same wheel the
    // final checks would hold even if the drop were lost.
    for (game::WheelSelector* selector : page.shownSelectors())
        if (selector->data != car.frontWheelGr->data) chosen = selector;
    ASSERT_NE(chosen, nullptr);
    finger(SDL_FINGERDOWN, 0, windowPoint(at(*chosen)));
    // The grab needs this frame before the drop zone can be read.
    app->frame(FRAME);
    // The grab places the wheels' drop zones.
    const auto& area = page.hitArea(game::WheelsTable::FRONT);
    // The zone is in the page's coordinates; it goes to the stage and then to the window, where
    // fingers are given.
    const auto wheel = windowPoint(page.localToGlobal({area.x(), area.y()}));
    finger(SDL_FINGERMOTION, 0, wheel);
    const auto back = windowPoint(at(root().garage()->hood->backButton()));
    finger(SDL_FINGERDOWN, 1, back);
    app->frame(FRAME);
    // The order is the point of the test: back lifts and gets a frame to start the garage leaving
    // while finger 0 still holds the wheel, which is let go only afterwards. Lifting the wheel
    // first would be an ordinary drop.
    finger(SDL_FINGERUP, 1, back);
    app->frame(FRAME);
    finger(SDL_FINGERUP, 0, wheel);
    ASSERT_TRUE(runUntil([] { return RunningGame::shown(root().shelf()); }));
    runFor(2);
    // The record and the wheel drawn on the shelf are separate, so both must have taken the
    // change.
    EXPECT_EQ(car.data->frontWheel->image, chosen->data->image);
    EXPECT_EQ(root().shelf()->cars()[0]->frontWheel()->data->image, chosen->data->image);
}

}  // namespace
