#pragma once
// The root of the GPU display list and the one screen host: it makes the
// shared services at start, loads the three asset groups at their moments,
// makes each screen on first use and keeps it for the run, and switches
// screens when one calls back after fading itself to black.

#include <functional>
#include <memory>
#include <string>

#include "engine/display/Keeper.h"
#include "engine/display/Sprite.h"
#include "engine/render/Rect.h"

namespace engine::assets {
class AssetManager;
}
namespace engine::skeleton {
class SkeletonFactory;
}
namespace engine::store {
class Store;
}

namespace game {

class AssetsOrganizer;
class Black;
class CarSetup;
class Emotions;
class Main;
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
    engine::skeleton::SkeletonFactory* factory = nullptr;
    std::unique_ptr<engine::store::Store> sharedOB;
    engine::display::Keeper<Black> black;
    Main* main = nullptr;
    std::function<void()> onLoaderComplete;

    // Called once by start-up when the GPU layer has made the root.
    void start(std::unique_ptr<engine::assets::AssetManager> assets, Main* main);
    void activate(bool active);
    void isInGarageDrawings(bool stopAll);

    // Roads out of the shelf, the garage, the map and the level run hook in here.
    void fromShelfToHome();

    Start* startWindow() const { return startWindow_.get(); }
    bool garageGroupLoaded() const { return garageLoaded_; }

private:
    void onStartAssets();
    void onStartComplete();
    void onGoingToGarage();
    void shelfStep();

    std::unique_ptr<AssetsOrganizer> organizer_;
    std::unique_ptr<Emotions> emotions_;
    std::unique_ptr<CarSetup> carSetup_;
    engine::display::Keeper<Start> startWindow_;
    bool garageLoaded_ = false, shelfRequested_ = false;
};

}  // namespace game
