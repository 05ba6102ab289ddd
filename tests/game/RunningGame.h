#pragma once
// The real application running headless from its baked application folder,
// on a manual clock, with a storage folder of its own, and the mouse taps,
// drags and fingers that drive it through the engine's touch input.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "engine/app/Files.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Stage.h"
#include "game/Application.h"
#include "game/Game.h"
#include "game/Launcher.h"
#include "game/Main.h"
#include "game/physics/Car.h"
#include "game/physics/CarData.h"
#include "game/physics/CarSetup.h"
#include "game/tools/display/SimpleButton.h"
#include "game/view/Black.h"
#include "game/view/ShelfCar.h"
#include "game/window/CarShelf.h"
#include "game/window/Garage.h"
#include "game/window/Map.h"
#include "game/window/Start.h"

class RunningGame : public ::testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 40;

    void SetUp() override {
        storage =
            std::filesystem::temp_directory_path() / ("game-storage-" + std::to_string(::getpid()));
        std::filesystem::remove_all(storage);
        engine::app::Files::setAppDir(appFolder());
        engine::app::Files::setStorageDir(storage);
        app = std::make_unique<game::Application>(
            engine::app::Runtime::Options{.width = 960, .height = 640, .hidden = true});
        ASSERT_TRUE(app->ok()) << app->runtime().error();
        app->runtime().useManualClock();
        game::Main::launch(*app);
    }
    void TearDown() override {
        app.reset();
        engine::app::Files::setAppDir({});
        engine::app::Files::setStorageDir({});
        std::filesystem::remove_all(storage);
    }

    // The application folder the game runs from: the baked one unless a test needs other files.
    virtual std::filesystem::path appFolder() const { return APP_DIR; }

    // Runs frames until `done` or a generous real-time limit; loads finish on
    // worker threads, so each frame also gives them a moment.
    bool runUntil(const std::function<bool()>& done, double maxSeconds = 60) {
        auto deadline =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            app->frame(FRAME);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    void runFor(double seconds) {
        for (double t = 0; t < seconds; t += FRAME) app->frame(FRAME);
    }

    // Mouse presses and releases at a point of the GPU stage; the viewport fills the window.
    void mouse(Uint32 type, engine::render::Point stagePoint) {
        SDL_Event e{};
        e.type = type;
        const auto pixel = windowPoint(stagePoint);
        const int x = int(pixel.x), y = int(pixel.y);
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        app->runtime().handleEvent(e);
    }
    // A finger going down (SDL_FINGERDOWN), moving or going up at a point of the window in
    // pixels, as a touch screen sends it; the game sees finger `id` as pointer id + 1.
    void finger(Uint32 type, SDL_FingerID id, engine::render::Point pixel) {
        auto screen = app->runtime().screen();
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = pixel.x / float(screen.width);
        e.tfinger.y = pixel.y / float(screen.height);
        app->runtime().handleEvent(e);
    }
    // The window pixel of a point of the GPU stage; the viewport fills the window.
    engine::render::Point windowPoint(engine::render::Point stagePoint) {
        auto& stage = app->gpu().stage();
        auto screen = app->runtime().screen();
        return {stagePoint.x * float(screen.width) / stage.stageWidth(),
                stagePoint.y * float(screen.height) / stage.stageHeight()};
    }
    static engine::render::Point at(const engine::display::DisplayObject& target) {
        return target.localToGlobal({0, 0});
    }
    void press(engine::render::Point p) {
        mouse(SDL_MOUSEBUTTONDOWN, p);
        app->frame(FRAME);
    }
    // Moves a pressed mouse to a point.
    void drag(engine::render::Point p) {
        mouse(SDL_MOUSEMOTION, p);
        app->frame(FRAME);
    }
    void release(engine::render::Point p) {
        mouse(SDL_MOUSEBUTTONUP, p);
        app->frame(FRAME);
    }
    void tap(const engine::display::DisplayObject& target) {
        const auto p = at(target);
        press(p);
        release(p);
    }
    // A finger of a touch screen (SDL_FINGERDOWN, SDL_FINGERMOTION or SDL_FINGERUP) at a point
    // of the GPU stage, and a frame.
    void fingerAt(Uint32 type, SDL_FingerID id, engine::render::Point stagePoint) {
        finger(type, id, windowPoint(stagePoint));
        app->frame(FRAME);
    }

    // Whether a screen exists and is on the display list.
    static bool shown(const engine::display::DisplayObject* screen) {
        return screen && screen->parent();
    }
    // By touch from the start screen, once its play button has grown in, to the shelf; false
    // when the shelf never showed uncovered.
    bool tapIntoTheShelf() {
        using game::Launcher;
        if (!runUntil([] {
                auto* start = Launcher::instance ? Launcher::instance->startWindow() : nullptr;
                return start && start->playButton() && start->playButton()->scaleX() > 1.19f;
            }))
            return false;
        tap(*Launcher::instance->startWindow()->playButton());
        return runUntil([] {
            auto* shelf = Launcher::instance->shelf();
            return shown(shelf) && !shelf->cover();
        });
    }
    // On from there into the garage with the shelf's first car; false when the garage never
    // showed uncovered.
    bool tapIntoTheGarage() {
        using game::Launcher;
        if (!tapIntoTheShelf()) return false;
        tap(*Launcher::instance->shelf()->cars()[0]);
        return runUntil([] {
            auto* garage = Launcher::instance->garage();
            return shown(garage) && !garage->cover();
        });
    }

    // By the root's own roads, without taps, once "startGarage" has loaded: the catalogue's car
    // `car` into the garage and on to the map; false when "riding" never loaded.
    bool byTheRootToTheMap(int car) {
        using game::Launcher;
        if (!runUntil([] { return Launcher::instance && Launcher::instance->garageGroupLoaded(); }))
            return false;
        Launcher& root = *Launcher::instance;
        root.fromShelfToGarage(game::CarSetup::instance->cars[size_t(car)]->clone());
        root.fromGarageToMap();
        return runUntil([&] { return root.ridingLoaded(); });
    }
    // Scene `scene` by the map's road, until the car stands in it and the opening iris has gone
    // (it opens once the scene's music is in); false when either never came.
    bool playScene(int scene) {
        game::Launcher& root = *game::Launcher::instance;
        root.onSceneSelect(scene);
        return runUntil([&] {
                   const game::Game* level = root.game();
                   return level && level->isSetUp() && level->car->space();
               }) &&
               runUntil([&] { return !root.black.onDisplay(); });
    }
    // From the garage by its map road into scene `scene`; false when it never opened.
    bool fromTheGarageIntoScene(int scene) {
        game::Launcher& root = *game::Launcher::instance;
        root.garage()->gotoMap();
        return runUntil([&] { return root.ridingLoaded() && shown(root.map()); }) &&
               playScene(scene);
    }
    // From the running scene by its exit to the map, into the garage by the map's garage point
    // and back to the shelf by the garage's back road; false when a screen never showed.
    bool fromTheSceneToTheShelf() {
        game::Launcher& root = *game::Launcher::instance;
        root.game()->exitLevel();
        if (!runUntil([&] { return shown(root.map()); })) return false;
        root.openGarage();
        if (!runUntil([&] { return !root.garage()->cover(); })) return false;
        root.garage()->gotoShelf();
        return runUntil([&] { return shown(root.shelf()); });
    }

    std::filesystem::path storage;
    std::unique_ptr<game::Application> app;
};
