#pragma once
// The root of the GPU display list and the one screen host: it makes the
// shared services at start, loads the three asset groups at their moments,
// makes each screen on first use and keeps it for the run, and switches
// screens when one calls back after fading itself to black.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/Keeper.h"
#include "engine/display/Sprite.h"
#include "engine/render/Rect.h"
#include "game/Services.h"

namespace engine::assets {
class AssetManager;
}
namespace engine::store {
class Store;
}

namespace game {

class AssetsOrganizer;
class Black;
class Car;
class CarShelf;
class CarSound2;
class CarSetup;
class Char;
struct CarData;
class Emotions;
class Game;
class Garage;
class GroundProxy;
class LockedItemsMgr;
class Main;
class Map;
class Mixer;
class ParticlesManager;
class Start;

class Launcher : public engine::display::Sprite {
public:
    static Launcher* instance;
    // The visible area of the design stage in points.
    static engine::render::Rect screenSize;

    Launcher();
    ~Launcher() override;

    // Shared services, made at start and kept for the run.
    std::unique_ptr<engine::assets::AssetManager> assets;
    std::unique_ptr<engine::store::Store> sharedOB;
    std::unique_ptr<LockedItemsMgr> lockedItemMgr;
    engine::display::Keeper<Black> black;
    // The exhaust and flames of the car's add-on items, made at start.
    std::unique_ptr<ParticlesManager> particleManager;
    // Sounds at a play speed (the finish's bursts), made at start.
    std::unique_ptr<Mixer> mixer;
    // The engine sound of the run's car, made with the car; the level run starts and stops it.
    std::unique_ptr<CarSound2> carSound;
    Main* main = nullptr;
    std::function<void()> onLoaderComplete;
    // The skeletal factory, once start has made it.
    const engine::skeleton::SkeletonFactory* factory() const {
        return services_ ? services_->factory : nullptr;
    }

    // Called once by start-up when the GPU layer has made the root.
    void start(std::unique_ptr<engine::assets::AssetManager> assets, Main* main);
    void activate(bool active);
    void isInGarageDrawings(bool stopAll);

    // The car of the run, once a car has been picked; its driver (callers ask only when a car
    // exists; nullptr otherwise).
    static Car* getCar();
    static Char* getChar();

    // Roads out of the shelf and the garage; the map and the level run hook in here.
    void fromShelfToHome();
    // A car was picked and the shelf has faded to black: the car of the run shows that record.
    void fromShelfToGarage(std::shared_ptr<CarData> record);
    // The garage has faded to black: the shelf takes the car back with its new look.
    void fromGarageToShelf();
    // The garage has faded to black: the map shows once "riding" has loaded (the first time).
    void fromGarageToMap();
    // The map's garage point: the garage shows the car of the run again.
    void openGarage();
    // A scene button of the map (the map has faded to black): the level run plays that scene;
    // a level file that cannot be played leads back to the map.
    void onSceneSelect(int index);
    // The level's next road, after the iris has closed: the map stores the finish.
    void showNextPoint(int index, int gifts);
    // The level's exit road, after the iris has closed and the level was cleared.
    void exitGame();

    Start* startWindow() const { return startWindow_.get(); }
    CarShelf* shelf() const { return shelf_.get(); }
    Garage* garage() const { return garage_.get(); }
    Map* map() const { return map_.get(); }
    Car* car() const { return car_.get(); }
    Game* game() const { return game_.get(); }
    GroundProxy* levels() const { return levels_.get(); }
    bool garageGroupLoaded() const { return garageLoaded_; }
    bool ridingLoaded() const { return ridingLoaded_; }

private:
    void onStartAssets();
    // Makes the start screen with the roads of the root and of the entry object.
    void makeStartWindow();
    void onStartComplete();
    void onGoingToGarage();
    void shelfStep();
    // Makes the garage on the first entry, puts it on top and shows it with the car.
    void showGarage();
    // Makes the run's car and its engine sound, wired to the car's drive.
    void makeCar(std::shared_ptr<CarData> record);
    // Stops the garage's step and takes it off.
    void leaveGarage();
    void onRidingLoaded();
    Map& addMap();
    void leaveMap();

    std::unique_ptr<AssetsOrganizer> organizer_;
    std::unique_ptr<Emotions> emotions_;
    std::unique_ptr<CarSetup> carSetup_;
    // What the screens and the car below the root are made with; filled by start.
    std::optional<Services> services_;
    engine::display::Keeper<Start> startWindow_;
    engine::display::Keeper<CarShelf> shelf_;
    engine::display::Keeper<Garage> garage_;
    engine::display::Keeper<Map> map_;
    std::unique_ptr<Car> car_;
    std::unique_ptr<GroundProxy> levels_;
    engine::display::Keeper<Game> game_;
    bool garageLoaded_ = false, shelfRequested_ = false;
    bool ridingLoaded_ = false, mapRequested_ = false;
};

}  // namespace game
