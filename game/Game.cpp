/*
 * Runs a level on display planes built afresh for the scene, while the space, ground manager,
 * camera, hood and music are made once and reused. init() builds the scene and arms the frame
 * listener, startGame() opens the iris, and frame() hands the result of the physics step on to
 * car, pictures, camera and background. The hood's buttons lead to nextLevel(), exitLevel() or
 * replayLevel(), which blacken the screen and then call clearLevel(). setUp_ ties this together:
 * it blocks a second build and turns late timer callbacks into no-ops.
 */
#include "game/Game.h"

#include <algorithm>
#include <string>

#include "engine/anim/AnimationClock.h"
#include "engine/anim/Handle.h"
#include "engine/anim/TweenManager.h"
#include "engine/app/Files.h"
#include "engine/app/Timers.h"
#include "engine/display/Event.h"
#include "engine/display/Stage.h"
#include "engine/physics/Body.h"
#include "engine/physics/Space.h"
#include "game/TazuAnalytics.h"
#include "game/chars/Char.h"
#include "game/physics/BodyPicture.h"
#include "game/physics/Car.h"
#include "game/physics/CarBody.h"
#include "game/physics/CarSound2.h"
#include "game/proxy/GroundData2.h"
#include "game/tools/pool/ObjectPool.h"
#include "game/tools/utils/Mixer.h"
#include "game/tools/utils/SoundManager.h"
#include "game/tools/utils/Time.h"
#include "game/utils/Camera.h"
#include "game/utils/DistanceSoundMgr.h"
#include "game/utils/GameMusic.h"
#include "game/utils/GiftsManager.h"
#include "game/utils/GroundManager.h"
#include "game/utils/LockedItemsMgr.h"
#include "game/utils/ParticlesManager.h"
#include "game/view/BgScroll.h"
#include "game/view/Black.h"
#include "game/view/BlackHole.h"
#include "game/view/Dust.h"
#include "game/view/GiftHood.h"
#include "game/view/Hood.h"
#include "game/view/Star.h"
#include "game/window/Final.h"

namespace game {

using engine::anim::Ease;
using engine::anim::Prop;
using engine::anim::TweenManager;
using engine::display::Sprite;

Game* Game::instance = nullptr;

namespace {
constexpr double GRAVITY_Y = 2500, ANGULAR_DRAG = 5;
constexpr int ITERATIONS = 20;
constexpr double FALL_LIMIT_Y = 2000;
constexpr float START_ZOOM = 0.5f, CAR_SCALE = 0.3f;
constexpr double PLACE_CAR_SECONDS = 0.05;
constexpr uint32_t SKY_COLOUR = 0x95F1E6;
constexpr float IRIS_CLOSED = 0.2f, IRIS_OPEN = 6;
// Counted from startGame(): the cover fades from 1 to 1.2 s and the iris grows from 1 to 2.2 s, so
// the iris still frames the scene once the cover is clear.
constexpr double OPEN_DELAY = 1, IRIS_OPEN_SECONDS = 1.2, COVER_CLEAR_SECONDS = 0.2;
// The cover waits 0.9 s and fades in for 0.1 s, so it turns opaque at 1 s, just as the iris
// finishes closing.
constexpr double IRIS_CLOSE_SECONDS = 1, COVER_CLOSE_DELAY = 0.9, COVER_CLOSE_SECONDS = 0.1;
constexpr double REPLAY_FADE_SECONDS = 0.3;
constexpr double ENGINE_START_SECONDS = 2;
constexpr double FINAL_DELAY = 3;

// Scene indices start at 0, names at 1: index 0 gives "Level_1".
std::string levelName(int index) { return "Level_" + std::to_string(index + 1); }
}  // namespace

Game::Game(const Services& services, GroundProxy& levels, engine::display::Keeper<Black>& black)
    : services_(services), levels_(levels), black_(black) {
    instance = this;
}

Game::~Game() {
    disarm();
    if (instance == this) instance = nullptr;
}

void Game::prepare() {
    Black* black = black_.addTo(*this);
    if (!black) return;
    black->setScale(0.5f);
    black->setPosition(0, 0);
    black->setAlpha(1);
}

void Game::init(int index, Car& playerCar) {
    car = &playerCar;
    sceneId = index;
    if (setUp_) return;
    setUp_ = true;
    // The space outlives the level: clearLevel() empties it and the next init() fills the same
    // one.
    if (!space_) {
        space_ = std::make_unique<engine::physics::Space>(engine::physics::Vec2{0, GRAVITY_Y});
        space_->setWorldAngularDrag(ANGULAR_DRAG);
    }
    if (auto* shade = car->carBodySprite ? car->carBodySprite->shade.get() : nullptr)
        shade->setVisible(false);
    // frame() uses the camera, background, hood and sounds without null checks, so the level must
    // stand before arm() starts the loop.
    buildLevel();
    groundManager->gameOn = true;
    arm();
    TazuAnalytics::logGView(levelName(index));
    TazuAnalytics::startEvent(levelName(index));
}

// The order matters. The ground manager's setup() takes the planes; the background needs the
// camera and the ground data; makeHood() looks up the world's child index; and the gifts manager
// gets the hood's pointer. Whatever sits behind a null test is made for the first level and kept.
void Game::buildLevel() {
    buildPlanes();
    if (!groundManager) {
        groundManager =
            std::make_unique<GroundManager>(services_.assets, levels_, services_.factory);
        groundManager->lockedItemMgr = services_.lockedItems;
        groundManager->onStart = [this] { onStart(); };
        groundManager->onFinish = [this] { onFinish(); };
        if (Mixer* mixer = services_.mixer)
            groundManager->playAtSpeed = [mixer](const std::string& name, double volume,
                                                 double speed) {
                mixer->playSound(name, volume, speed);
            };
        distanceSounds = std::make_unique<DistanceSoundMgr>(services_.audio);
        groundManager->distanceSounds = distanceSounds.get();
    }
    groundManager->sceneId = sceneId;
    groundManager->driver = car->carBodySprite ? car->carBodySprite->driver : nullptr;
    groundManager->setup(*groundDisplay_, *space_, *planA_, *planB_, *planB2_, *planCar_);
    if (!camera) camera = std::make_unique<Camera>(services_.screen);
    groundManager->camera = camera.get();
    if (!gameMusic)
        gameMusic = std::make_unique<GameMusic>(services_.assets, engine::app::Files::appDir());
    camera->display = world_.get();
    camera->zoom(START_ZOOM);
    camera->clearXofset();
    camera->setScale(float(groundManager->groundData->cameraZoom()));
    placeCar();
    buildBackground();
    if (auto* stage = this->stage()) stage->setColor(SKY_COLOUR);
    world_.addTo(*this, 0);
    makeHood();
    if (!giftsManager_) giftsManager_ = std::make_unique<GiftsManager>();
    giftsManager_->hood = menu_.get();
    groundManager->giftsManager = giftsManager_.get();
    arrangeParticles();
    irisFollows_ = true;
    coverWithIris();
}

// The exhaust stands in front of the car, and the car's pedals switch the flames.
void Game::arrangeParticles() {
    ParticlesManager* particles = services_.particles;
    if (!particles || !car->carBodySprite) return;
    particles->carbody = car->carbody;
    particles->arange(*car->carBodySprite->itemsHolder, *planCar_, car->scale);
    car->flamesTurn = [particles](const std::string& state) { particles->flamesTurn(state); };
}

// Adds the planes from back to front, so planBack_ is drawn lowest and planA_ on top. The members
// are plain pointers into the tree that world_ owns: they are dead once clearLevel() resets
// world_, and are filled again here for the next build.
void Game::buildPlanes() {
    auto world = std::make_unique<Sprite>();
    world->setTouchable(false);
    for (Sprite** plane : {&planBack_, &planB2_, &planB_, &groundDisplay_, &planCar_, &planA_})
        *plane = world->add<Sprite>();
    world_.reset(std::move(world));
}

// Readies the car at once but puts it into the space 0.05 s later; physics steps before that run
// without it. The delayed part checks the handle, in case this object is gone, and setUp_, in case
// the level was cleared meanwhile.
void Game::placeCar() {
    const GroundManager& ground = *groundManager;
    car->setupCbTypes(ground.CAR_HIT, ground.WHEELS_HIT, ground.ALL_HIT, ground.WATER_HIT);
    car->setScale(CAR_SCALE);
    car->setDisplay(planCar_);
    car->breakOn = false;
    // Looks the hood up when called, because on the first level makeHood() has not run yet; until
    // then the pedals read as default values.
    car->hood = [this] {
        Hood* hood = menu();
        return hood ? Car::Pedals{hood->gazPressed, hood->backPressed} : Car::Pedals{};
    };
    Time::delay(
        {this, "placeCar"},
        [self = engine::anim::Handle<Game>(this)] {
            if (!self || !self->setUp_) return;
            self->car->setPosition(self->groundManager->startPosition());
            self->car->setSpace(self->space_.get());
        },
        PLACE_CAR_SECONDS);
}

void Game::buildBackground() {
    background_ = std::make_unique<BgScroll>(2 * services_.screen.width, *planBack_,
                                             services_.assets, *camera);
    background_->addLayer("clouds_cows", {.paralaxX = 0.4f,
                                          .paralaxY = 0.9f,
                                          .scaleX = 10,
                                          .scaleY = 5,
                                          .offsetY = -150,
                                          .overl = -50});
    background_->addLayerSprite({.paralaxX = 0.3f, .paralaxY = 0.6f, .offsetY = 130});
    background_->addLayer(groundManager->groundData->backgroundPlanB(), {.paralaxX = 0.3f,
                                                                         .paralaxY = 0.3f,
                                                                         .scaleX = 1.5f,
                                                                         .scaleY = 1.5f,
                                                                         .offsetY = 130,
                                                                         .overl = -3,
                                                                         .addBot = true});
}

void Game::makeHood() {
    if (!menu_) {
        menu_.reset(std::make_unique<Hood>(services_.assets, services_.screen));
        menu_->setScale(0.5f);
        menu_->jumpFunction = [this] {
            if (car) car->jump();
        };
        menu_->exitFunction = [this] { exitLevel(); };
        menu_->restartFunction = [this] { replayLevel(); };
        menu_->nextLevelFunction = [this] { nextLevel(); };
        menu_->final().storeFunction = [this] {
            if (openStore) openStore();
        };
    }
    menu_->sceneId = sceneId;
    menu_->draw();
    menu_->clear();
    // With the world at index 0 this gives index 1: over the world, but under a cover that
    // prepare() has already put up.
    menu_.addTo(*this, getChildIndex(world_.get()) + 1);
}

void Game::coverWithIris() {
    if (!iris_) iris_.reset(std::make_unique<BlackHole>(services_.assets));
    BlackHole* iris = iris_.addTo(*this);
    iris->setPosition(0, 0);
    iris->setScale(IRIS_CLOSED);
    iris->setAlpha(1);
    if (Black* black = black_.addTo(*this)) {
        black->setAlpha(1);
        black->start(true);
    }
}

void Game::startGame() {
    car->start();
    // clearLevel() cancels this delay by the same key, so the owner and the string must match
    // there.
    Time::delay(
        {this, "startEngine"},
        [self = engine::anim::Handle<Game>(this)] {
            if (!self || !self->setUp_) return;
            if (CarSound2* sound = self->services_.carSound) sound->play();
        },
        ENGINE_START_SECONDS);
    if (Char* driver = car->carBodySprite ? car->carBodySprite->driver : nullptr) driver->start();
    auto& tweens = TweenManager::shared();
    if (BlackHole* iris = iris_.get())
        tweens.to(*iris, IRIS_OPEN_SECONDS,
                  {.to = {{Prop::scale, IRIS_OPEN}},
                   .delay = OPEN_DELAY,
                   .ease = Ease::CircIn,
                   .onComplete = [this] {
                       // remove() takes the iris and the cover off the display but keeps the
                       // objects, so closeIris() can add them again.
                       iris_.remove();
                       black_.remove();
                       if (Black* black = black_.get()) black->stop();
                   }});
    if (Black* black = black_.get())
        tweens.to(*black, COVER_CLEAR_SECONDS, {.to = {{Prop::alpha, 0}}, .delay = OPEN_DELAY});
    SoundManager::playSound("Atsidaro_game", 1, OPEN_DELAY);
}

// A non-zero id means the listener is on. Without this test a second arm(), as from activate(true)
// on a running level, would run frame() twice per display frame and lose the first id.
void Game::arm() {
    if (frameListener_) return;
    frameListener_ = addEventListener(engine::display::Event::ENTER_FRAME, [this](auto&) {
        frame(engine::app::Timers::shared().now());
    });
}

void Game::disarm() {
    if (frameListener_) removeEventListener(frameListener_);
    frameListener_ = 0;
}

// The order carries data forward: the step moves the bodies, the car and the pictures take up the
// new positions, the camera follows the car, and the ground and the background then use the
// camera's result.
void Game::frame(int64_t nowMs) {
    auto step = step_.next(nowMs);
    if (!step) return;
    double dt = *step;
    space_->step(dt, ITERATIONS, ITERATIONS);  // a failed step is ignored
    car->update(dt);
    syncBodies();
    camera->updateCarPosition({float(car->position().x), float(car->position().y)},
                              float(car->carSpeed.value_or(0)));
    groundManager->cameraPosition(camera->visibleArea);
    // Turns the world's shift on screen back into world units: at x = -200 and scale 0.5 the
    // offset is 400.
    background_->xOffset(-world_->x() / world_->scaleX());
    background_->yOffset(-world_->y() / world_->scaleY());
    menu_->unpdateCarSpeed(float(car->carSpeed.value_or(0)));
    if (irisFollows_) followWithIris();
    distanceSounds->update(car->carbody->position());
    if (ParticlesManager* particles = services_.particles) particles->update(car->power);
}

void Game::syncBodies() {
    // A body below the fall limit goes, picture and all, before its hook runs.
    bodyPicture::sync(*space_, [this](engine::physics::Body& body) {
        // y grows downwards, in line with the positive gravity, so a body at 2001 has fallen and
        // one at exactly 2000 stays.
        const bool fallen = body.position().y > FALL_LIMIT_Y;
        if (fallen) groundManager->destroyBody(body);
        return fallen;
    });
}

// The car's picture lies inside the moved and scaled world, the iris directly in this sprite, so
// the point goes through global coordinates. Once startGame() has opened and removed the iris it
// has no parent, and calls from frame() end at the test.
void Game::followWithIris() {
    BlackHole* iris = iris_.get();
    if (!iris || !car->carBodySprite || !iris->parent()) return;
    auto at = globalToLocal(car->carBodySprite->localToGlobal({0, 0}));
    iris->setPosition(at.x, at.y);
}

void Game::onStart() {
    if (gameMusic) gameMusic->play(sceneId + 1);
}

// Finishing does not stop the loop, so the physics go on until the scene is left. The end window
// comes 3 s later, while the gift count is reported as it stands now.
void Game::onFinish() {
    SoundManager::playSound("final");
    Time::delay(
        {this, "showFinal"},
        [self = engine::anim::Handle<Game>(this)] {
            if (self && self->setUp_) self->menu_->showFinal();
        },
        FINAL_DELAY);
    car->breakOn = true;
    if (CarSound2* sound = services_.carSound) sound->stop();
    if (gameMusic) gameMusic->stop();
    TazuAnalytics::endEvent(
        levelName(sceneId),
        TazuAnalytics::Params{{"completed", "true"},
                              {"gifts", std::to_string(menu_->giftHood->count)}});
}

// The level keeps running under the closing iris, since the callback is what clears it.
// followWithIris() places the iris at once instead of leaving it at its old spot until the next
// frame.
void Game::closeIris(std::function<void()> then) {
    irisFollows_ = true;
    SoundManager::playSound("Atsidaro_game", 1);
    auto& tweens = TweenManager::shared();
    if (!iris_) iris_.reset(std::make_unique<BlackHole>(services_.assets));
    BlackHole* iris = iris_.addTo(*this);
    followWithIris();
    tweens.to(*iris, IRIS_CLOSE_SECONDS,
              {.to = {{Prop::scale, IRIS_CLOSED}}, .ease = Ease::CircOut});
    Black* black = black_.addTo(*this);
    if (!black) return then();
    black->setPosition(0, 0);
    black->setAlpha(0);
    black->start(false);
    tweens.to(
        *black, COVER_CLOSE_SECONDS,
        {.to = {{Prop::alpha, 1}}, .delay = COVER_CLOSE_DELAY, .onComplete = std::move(then)});
}

void Game::nextLevel() {
    closeIris([this] {
        // Read before clearLevel(), which clears the hood that holds the counter.
        int gifts = menu_->giftHood->count;
        if (showNextPoint) showNextPoint(sceneId, gifts);
        clearLevel();
        if (Black* black = black_.get()) black->stop();
    });
}

void Game::exitLevel() {
    TazuAnalytics::endEvent(levelName(sceneId), TazuAnalytics::Params{{"completed", "false"}});
    if (CarSound2* sound = services_.carSound) sound->stop();
    closeIris([this] {
        clearLevel();
        if (exitGame) exitGame();
        if (Black* black = black_.get()) black->stop();
    });
    if (gameMusic) gameMusic->stop();
}

void Game::replayLevel() {
    Black* black = black_.addTo(*this);
    if (!black) return;
    black->setPosition(0, 0);
    black->setAlpha(0);
    black->start(false);
    TweenManager::shared().to(*black, REPLAY_FADE_SECONDS,
                              {.to = {{Prop::alpha, 1}}, .onComplete = [this] {
                                   // clearLevel() must come first: it resets setUp_, without which
                                   // init() would return early and leave the old scene standing.
                                   // Nothing is loaded anew, so startGame() follows directly.
                                   clearLevel();
                                   if (Black* cover = black_.get()) cover->stop();
                                   init(sceneId, *car);
                                   startGame();
                               }});
    if (gameMusic) gameMusic->stop();
}

// Takes the level down in order of dependence. The loop stops before the background and the world
// it uses are gone. The car belongs to the caller and lives on, so it leaves the space before that
// is emptied, and its plane before the world destroys it. With setUp_ false again, init() can
// build the next scene and a pending placeCar delay does nothing.
void Game::clearLevel() {
    Time::clearDelay({this, "showFinal"});    // a scene left early never shows its end window
    Time::clearDelay({this, "startEngine"});  // nor starts its engine
    irisFollows_ = false;
    groundManager->gameOn = false;
    disarm();
    car->setSpace(nullptr);
    car->setDisplay(nullptr);
    car->stop();
    car->clear();
    space_->clear();
    background_->kill();  // its layers live in the world's back plane
    background_.reset();
    // The emitters outlive the car plane.
    if (ParticlesManager* particles = services_.particles) particles->clearParticles();
    world_.remove();
    world_.reset(nullptr);  // the world and every plane in it go
    setUp_ = false;
    menu_->clear();
    if (CarSound2* sound = services_.carSound) sound->silence();
    distanceSounds->clear();
    engine::anim::AnimationClock::shared().purge();
    auto& pools = ObjectPool::instance();
    pools.destroyAll<Dust>();
    if (pools.poolOf(typeid(Star))) pools.destroyAll<Star>();  // registered by the garage
}

// Does nothing between levels. Going inactive takes the frame listener off, so physics, camera and
// positional sounds are not updated until the return.
void Game::activate(bool active) {
    if (!setUp_) return;
    groundManager->gameOn = active;
    if (active) {
        arm();
    } else {
        disarm();
        distanceSounds->silence();  // they play outside the sound manager's mute
    }
}

}  // namespace game
