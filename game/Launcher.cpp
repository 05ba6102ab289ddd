/*
 * Sets up the shared services, then moves the player between start window, shelf, garage, map and
 * level run. Assets come in three sets: one in start(), one when the start window reports
 * completion, one on the first way to the map. Windows are made on first use and kept, so leaving
 * one just detaches it, and they call back through hooks set at that time. The shelf leads to the
 * garage and makes the car on the way, so the map and the level run can count on it.
 */
#include "game/Launcher.h"

#include <utility>

#include "engine/app/Files.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Stage.h"
#include "engine/store/Store.h"
#include "game/Application.h"
#include "game/Game.h"
#include "game/Main.h"
#include "game/chars/Char.h"
#include "game/chars/Emotions.h"
#include "game/editor/TransformEditor.h"
#include "game/log.h"
#include "game/particles/ParticleTextures.h"
#include "game/physics/Car.h"
#include "game/physics/CarSetup.h"
#include "game/physics/CarSound2.h"
#include "game/proxy/GroundProxy.h"
#include "game/tools/display/HitArea.h"
#include "game/tools/display/Marker.h"
#include "game/tools/utils/Mixer.h"
#include "game/tools/utils/SoundManager.h"
#include "game/utils/AssetsOrganizer.h"
#include "game/utils/DrawManager.h"
#include "game/utils/GameMusic.h"
#include "game/utils/LockedItemsMgr.h"
#include "game/utils/ParticlesManager.h"
#include "game/utils/Setup.h"
#include "game/view/Black.h"
#include "game/view/Dust.h"
#include "game/view/GarageHood.h"
#include "game/view/Star.h"
#include "game/window/CarShelf.h"
#include "game/window/Garage.h"
#include "game/window/Map.h"
#include "game/window/Start.h"

namespace game {

Launcher* Launcher::instance = nullptr;
engine::render::Rect Launcher::screenSize;

Launcher::Launcher() { instance = this; }

// The texture holders are statics that outlive this object, while the assets go with it. Comparing
// first leaves them alone if a later launcher has already set its own.
Launcher::~Launcher() {
    if (instance == this) instance = nullptr;
    if (Star::assets == assets.get()) Star::assets = Dust::assets = nullptr;
    if (ParticleTextures::assets == assets.get()) ParticleTextures::assets = nullptr;
    SoundManager::release(assets.get());
}

void Launcher::start(std::unique_ptr<engine::assets::AssetManager> manager, Main* entry) {
    main = entry;
    assets = std::move(manager);
    sharedOB =
        std::make_unique<engine::store::Store>("map_state", engine::app::Files::storageDir());
    lockedItemMgr = std::make_unique<LockedItemsMgr>();
    lockedItemMgr->init(*sharedOB);
    Setup::setutpPhysics();
    emotions_ = std::make_unique<Emotions>();
    Application* app = Application::current();
    mixer = std::make_unique<Mixer>(*assets, app ? app->audio() : nullptr);
    organizer_ = std::make_unique<AssetsOrganizer>();
    organizer_->setup(assets.get());
    carSetup_ = std::make_unique<CarSetup>();
    particleManager = std::make_unique<ParticlesManager>();
    // Must come before Services is filled, which takes the screen size from here. With no stage
    // the earlier value stays.
    if (auto* s = stage()) screenSize = {0, 0, s->stageWidth(), s->stageHeight()};
    // Without an application the fields that come from it are null. carSound is left out here and
    // filled in by makeCar().
    services_.emplace(Services{.assets = *assets,
                               .factory = organizer_->factory(),
                               .catalogue = carSetup_.get(),
                               .lockedItems = lockedItemMgr.get(),
                               .screen = screenSize,
                               .particles = particleManager.get(),
                               .mixer = mixer.get(),
                               .overlay = app ? &app->overlay() : nullptr,
                               .urlLoader = app ? &app->urlLoader() : nullptr,
                               .audio = app ? app->audio() : nullptr,
                               .runtime = app ? &app->runtime() : nullptr});
    organizer_->load(AssetsOrganizer::START_ASSETS, [this] { onStartAssets(); });
}

void Launcher::onStartAssets() {
    trace("Data loaded");
    if (onLoaderComplete) onLoaderComplete();
    Marker::texture = assets->getTexture("pivot");
    HitArea::texture = assets->getTexture("hitarea");
    SoundManager::init(assets.get());
    Star::assets = assets.get();
    Dust::assets = assets.get();
    ParticleTextures::assets = assets.get();
    // The cover must exist before the start window is made, which receives it; the level run later
    // shares the same one.
    black.reset(std::make_unique<Black>(*assets, services_->factory));
    black->setSize(2 * screenSize.width, 2 * screenSize.height);
    makeStartWindow();
}

void Launcher::makeStartWindow() {
    const bool banner = main && !main->webcontentUrl().empty();
    startWindow_.reset(
        std::make_unique<Start>(*services_, black, banner ? main->miniBanner.get() : nullptr));
    Start& start = *startWindow_.addTo(*this);
    start.setScale(0.5f);
    start.onGoingToGarage = [this] { onGoingToGarage(); };
    start.complete = [this] { onStartComplete(); };
    Application* app = Application::current();
    start.stopDisplayList = [app] {
        if (app) app->gpu().stop();
    };
    start.resumeDisplayList = [this] {
        if (main) main->resumeDisplayList();
    };
    start.openInBrowser = [this](const std::string& address) {
        if (main) main->openInBrowser(address);
    };
    start.showBannerLayer = [this](bool shown) {
        if (!main) return;
        if (shown)
            main->miniBanner.addTo(*main);
        else
            main->miniBanner.remove();
    };
}

void Launcher::onStartComplete() {
    organizer_->load(AssetsOrganizer::GARAGE, [this] {
        if (const auto* data = assets->getObject("data"))
            TransformEditor::instance().setData(*data);
        garageLoaded_ = true;
        shelfStep();
        if (startWindow_) startWindow_->dataLoaded();
    });
}

void Launcher::onGoingToGarage() {
    shelfRequested_ = true;
    if (garageLoaded_) shelfStep();
}

// Opens the shelf once both the request and the garage assets are there, in whichever order they
// come. A request during loading waits for onStartComplete(); if the assets are in first, that
// call finds no request and onGoingToGarage() opens the shelf later. Clearing the flag makes one
// request open it once.
void Launcher::shelfStep() {
    if (!shelfRequested_) return;
    shelfRequested_ = false;
    if (!shelf_) {
        shelf_.reset(std::make_unique<CarShelf>(*services_));
        shelf_->fromShelfToGarage = [this](std::shared_ptr<CarData> record) {
            fromShelfToGarage(std::move(record));
        };
        shelf_->fromShelfToHome = [this] { fromShelfToHome(); };
    }
    shelf_.addTo(*this)->setScale(0.5f);
    shelf_->show();
    // The start window goes after the shelf is up, so the display does not fall empty in between.
    if (startWindow_.onDisplay()) {
        startWindow_->close();
        startWindow_.remove();
    }
}

void Launcher::fromShelfToHome() {
    startWindow_.addTo(*this);
    startWindow_->show();
}

void Launcher::fromShelfToGarage(std::shared_ptr<CarData> record) {
    if (shelf_) {
        shelf_->clear();
        shelf_.remove();
    }
    // One car object is reused: a later record renews it, which keeps its sound hook and the
    // pointers to it valid.
    if (car_)
        car_->renew(std::move(record));
    else
        makeCar(std::move(record));
    showGarage();
}

void Launcher::makeCar(std::shared_ptr<CarData> record) {
    car_ = std::make_unique<Car>(std::move(record), *services_);
    carSound = std::make_unique<CarSound2>([this] {
        if (Car* car = getCar()) car->startVibro();
    });
    car_->engineSound = [sound = carSound.get()](double speed) { sound->setSpeed(speed); };
    // Game copies Services when it is made, so the sound has to be set before onSceneSelect()
    // creates it. The car is made ahead of the garage and the map, which gives that order.
    services_->carSound = carSound.get();
}

void Launcher::showGarage() {
    if (!garage_) {
        garage_.reset(std::make_unique<Garage>(*services_, [] {
            Application* app = Application::current();
            return app ? app->gpu().snapshot() : engine::render::Pixels{};
        }));
        garage_->fromGarageToMap = [this] { fromGarageToMap(); };
        garage_->fromGarageToShelf = [this] { fromGarageToShelf(); };
    }
    garage_.addTo(*this);
    garage_->show(*car_);
}

void Launcher::leaveGarage() {
    if (!garage_) return;
    garage_->clear();
    garage_.remove();
}

// On the first visit the map is added but not shown until the riding assets and the level records
// are in; once they are, it shows at once.
void Launcher::fromGarageToMap() {
    leaveGarage();
    Map& shown = addMap();
    if (ridingLoaded_) return shown.show();
    mapRequested_ = true;
    organizer_->load(AssetsOrganizer::RIDING, [this] { onRidingLoaded(); });
}

void Launcher::openGarage() {
    leaveMap();
    showGarage();
}

void Launcher::onRidingLoaded() {
    levels_ = std::make_unique<GroundProxy>(*assets, true, [this] {
        ridingLoaded_ = true;
        // Reads and clears the request in one go, so a finished load shows the map once.
        if (std::exchange(mapRequested_, false) && map_) map_->show();
    });
}

// Adds the map without showing it, because callers go on differently: show() for a plain visit,
// finishScene() after a finished level.
Map& Launcher::addMap() {
    if (!map_) {
        map_.reset(std::make_unique<Map>(*services_, *sharedOB));
        map_->onSceneSelect = [this](int scene, const std::string&) { onSceneSelect(scene); };
        map_->openGarage = [this] { openGarage(); };
    }
    Map* added = map_.addTo(*this);
    added->setScale(0.5f);
    return *added;
}

void Launcher::leaveMap() {
    if (!map_) return;
    map_->close();
    map_.remove();
}

// A chain in which one step waits for the last: the cover goes up, the level record loads, init()
// builds the scene, the music is prepared, startGame() opens the iris. gameMusic is read after
// init() because the first build creates it.
void Launcher::onSceneSelect(int index) {
    leaveMap();
    if (!game_) {
        game_.reset(std::make_unique<Game>(*services_, *levels_, black));
        game_->showNextPoint = [this](int scene, int gifts) { showNextPoint(scene, gifts); };
        game_->exitGame = [this] { exitGame(); };
        game_->openStore = [this] {
            if (startWindow_) startWindow_->openStoreBehindGate();
        };
    }
    game_.addTo(*this);
    game_->prepare();
    levels_->getScene(index, [this, index](GroundData2* record) {
        if (!record) return exitGame();  // nothing to play: back to the map, nothing lost
        game_->init(index, *car_);
        GameMusic* music = game_->gameMusic.get();
        if (!music) return game_->startGame();
        music->prepare(index + 1, [this] {
            // The level may have been left while the music was being prepared, and startGame()
            // needs a scene that is still set up.
            if (game_ && game_->isSetUp()) game_->startGame();
        });
    });
}

// Runs inside the closing callback of Game::nextLevel(), which still has to clear the level
// afterwards. So game_ is detached here and must not be destroyed.
void Launcher::showNextPoint(int index, int gifts) {
    game_.remove();
    addMap().finishScene(index, gifts);
}

void Launcher::exitGame() {
    game_.remove();
    addMap().show();
}

void Launcher::fromGarageToShelf() {
    leaveGarage();
    shelf_.addTo(*this);
    // The shelf is used without a null test, since the garage is reached through it.
    shelf_->show(car_ ? car_->data : nullptr);
}

Car* Launcher::getCar() {
    if (!instance) return nullptr;
    // The garage's car once there is a garage; before, the root's own car, which is also the
    // level run's.
    if (instance->garage_) return instance->garage_->car;
    return instance->car_.get();
}

Char* Launcher::getChar() {
    Car* car = getCar();
    return car && car->carBodySprite ? car->carBodySprite->driver : nullptr;
}

void Launcher::activate(bool active) {
    log("Luncher activate");
    // Images are refreshed both on going and on coming back, ahead of the level loop's stop or
    // restart.
    if (car_ && car_->carBodySprite) car_->carBodySprite->updateImages();
    if (shelf_) shelf_->updateImages();
    if (game_) game_->activate(active);
}

// Does nothing unless the garage is on display. Stopping halts the garage hood and the draw
// manager; the other way starts just the hood again.
void Launcher::isInGarageDrawings(bool stopAll) {
    if (!garage_.onDisplay()) return;
    if (stopAll) {
        garage_->hood->stop();
        if (DrawManager::instance) DrawManager::instance->stop();
    } else {
        garage_->hood->start();
    }
}

}  // namespace game
