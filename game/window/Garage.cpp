/*
 * Runs the garage scene: a car in a physics space of its own, drawn through a camera beneath the
 * HUD. The constructor builds layers, ground, camera and HUD once, and show then places a car and
 * hooks frame to the per-frame event. Each frame steps the space and moves the pictures after the
 * bodies. Leaving goes through close, which fades out and then calls the root's callback, but the
 * stepping goes on until clear is called.
 */
#include "game/window/Garage.h"

#include <string>
#include <utility>

#include "engine/anim/Handle.h"
#include "engine/app/Timers.h"
#include "engine/assets/AssetManager.h"
#include "engine/physics/Body.h"
#include "engine/physics/Shape.h"
#include "game/TazuAnalytics.h"
#include "game/chars/Char.h"
#include "game/garage/Table.h"
#include "game/physics/BodyPicture.h"
#include "game/physics/Car.h"
#include "game/tools/pool/ObjectPool.h"
#include "game/tools/utils/SoundManager.h"
#include "game/utils/DrawManager.h"
#include "game/utils/LockedItemsMgr.h"
#include "game/view/GarageHood.h"
#include "game/view/Star.h"

namespace game {

namespace {

using engine::display::Event;
using engine::display::Image;
using engine::display::Sprite;
using engine::physics::Body;
using engine::physics::Vec2;

const char* const MUSIC = "Muzika_garazhas";
constexpr double MUSIC_LEVEL = 0.5;
const char* const ARRIVAL_SOUND = "Atsiranda masinyte";
const char* const EVENTS[] = {"Garage_rockets", "Garage_decorations", "Garage_drawing",
                              "Garage_wheels"};

// Positive y points down, so the car, placed at y = 250, falls towards the floor's top at y = 300.
constexpr Vec2 GRAVITY{0, 2500};
constexpr double ANGULAR_DRAG = 5;
// The floor: a box whose top is the line y = 300 from x -300 to 400.
constexpr Vec2 GROUND_AT{-300, 300};
constexpr double GROUND_WIDTH = 700, GROUND_HEIGHT = 50;

// The point the camera frames, where the floor picture hangs.
constexpr float FOCUS_X = 100, FOCUS_Y = 230;
constexpr float FLOOR_SCALE = 0.51f, FLOOR_Y = -200;
constexpr float SHADE_SCALE = 0.75f, SHADE_X = -270, SHADE_Y = 480;

constexpr double CAR_SCALE = 0.4;
constexpr Vec2 CAR_AT{100, 250};
constexpr float HOOD_SCALE = 0.5f;
constexpr double FADE_SECONDS = 0.3, SHOW_FADE_DELAY = 0.2;
constexpr unsigned STARS = 10;

}  // namespace

Garage::Garage(const Services& services, std::function<engine::render::Pixels()> snapshot)
    : camera(services.screen),
      services_(services),
      width_(services.screen.width),
      height_(services.screen.height),
      space_(GRAVITY),
      // Before the HUD, whose painting table needs it.
      drawManager_(std::make_unique<DrawManager>(services.assets)),
      context_{
          car, camera, *drawManager_, services.screen, services.particles, std::move(snapshot)},
      cover_(services_.assets, width_, height_) {
    instance = this;
    space_.setWorldAngularDrag(ANGULAR_DRAG);
    buildLayers();
    buildGround();
    focusCamera();
    hood = add<GarageHood>(services_, context_);
    hood->setScale(HOOD_SCALE);
    hood->gotoMap = [this] { gotoMap(); };
    hood->gotoShelf = [this] { gotoShelf(); };
    // The strip's pages show a newly unlocked choice, sparkling.
    if (LockedItemsMgr* locks = services_.lockedItems) {
        // The bookkeeping is not owned here and may outlive the garage, so its callback holds a
        // handle and does nothing once the garage is gone.
        locks->onUnlock = [garage = engine::anim::Handle<Garage>(this)](const std::string& key) {
            if (garage) garage->hood->table->unlockItem(key);
        };
    }

    ObjectPool::instance().registerPool<Star>(STARS, true);
}

Garage::~Garage() {
    // Emptied only if it still points here, so destroying an older garage does not unregister a
    // newer one.
    if (instance == this) instance = nullptr;
}

void Garage::buildLayers() {
    const auto& assets = services_.assets;
    // A direct child of the garage, stretched to the screen and outside carholder, so the camera
    // does not move it; it fills whatever the floor picture leaves uncovered.
    auto* backdrop = add<Image>(assets.getTexture("garage_back"));
    backdrop->setWidth(width_);
    backdrop->setHeight(height_);

    carholder = add<Sprite>();
    background = carholder->add<Sprite>();
    background->setPosition(FOCUS_X, FOCUS_Y);
    auto* floor = background->add<Sprite>();
    floor->setScale(FLOOR_SCALE);
    floor->setY(FLOOR_Y);
    auto* wall = floor->add<Image>(assets.getTexture("garage_back"));
    // Centres the picture sideways on the floor layer's origin, which hangs at the camera's focus
    // point.
    wall->setX(-wall->width() / 2);
    auto* shade = floor->add<Image>(assets.getTexture("shade"));
    shade->setScale(SHADE_SCALE);
    shade->setPosition(SHADE_X, SHADE_Y);
}

void Garage::buildGround() {
    auto ground = Body::create(engine::physics::BodyType::Static, GROUND_AT);
    ground->addShape(engine::physics::Shape::rect(0, 0, GROUND_WIDTH, GROUND_HEIGHT));
    space_.addBody(ground);
}

void Garage::focusCamera() {
    camera.display = carholder;
    camera.display2 = background;
    camera.zoomLevel = 1;
    camera.maxZoomOut = 1;
    camera.maxZoomIn = 0.4f;
    camera.ofsX = 0;
    camera.yofs = 0;
    // Called last, when the displays and zoom limits are in place. It gets the fixed focus point
    // and not the car's position, and frame never updates it, so the view does not follow the car
    // as it settles.
    camera.updateCarPosition({FOCUS_X, FOCUS_Y}, 0);
}

void Garage::show(Car& shown) {
    // Set first, while the HUD is started near the end, so the HUD starts with the car already
    // chosen and placed.
    car = &shown;
    drawManager_->setup(shown);
    cover_.fadeOut(*this, FADE_SECONDS, SHOW_FADE_DELAY);
    SoundManager::playSound(ARRIVAL_SOUND);
    car->setScale(CAR_SCALE);
    car->setPosition(CAR_AT);
    // The car joins the space after its scale and position are set, so the physics begins with it
    // at its place.
    car->setSpace(&space_);
    car->setDisplay(carholder);
    if (car->carBodySprite && car->carBodySprite->driver) car->carBodySprite->driver->start();
    // A second show without clear in between keeps the present listener; another one would call
    // frame twice per frame.
    if (!frameListener_)
        frameListener_ = addEventListener(
            Event::ENTER_FRAME, [this](Event&) { frame(engine::app::Timers::shared().now()); });
    hood->start();
    SoundManager::startLoop(MUSIC, MUSIC_LEVEL);
}

void Garage::close(std::function<void()> next) {
    // All four events are ended, whichever of them were started.
    for (const char* event : EVENTS) TazuAnalytics::endEvent(event);
    // The rest of close does not wait for the fade: the HUD and the music stop while the screen is
    // still darkening.
    cover_.fadeIn(*this, FADE_SECONDS, 0, std::move(next));
    hood->stop();
    SoundManager::stopLoop(MUSIC);
}

void Garage::gotoMap() {
    close([this] {
        if (fromGarageToMap) fromGarageToMap();
    });
}

void Garage::gotoShelf() {
    close([this] {
        if (fromGarageToShelf) fromGarageToShelf();
    });
}

void Garage::clear() {
    if (frameListener_) removeEventListener(frameListener_);
    // Zero makes stepping() false, lets the next show add a listener again and turns a repeated
    // clear into a no-op.
    frameListener_ = 0;
}

double Garage::frame(int64_t ms) {
    const auto dt = step_.next(ms);
    // Without a step to make, nothing moves and 0 is returned. After a long gap, such as the time
    // between two visits, the step is cut: 200 ms gives 0.05 s, not 0.2, so the car does not leap.
    if (!dt) return 0;
    space_.step(*dt);
    // The order matters: the bodies move first, then their pictures are synced, and the car's body
    // sprite is updated last, from the new state.
    bodyPicture::sync(space_);
    if (car && car->carBodySprite) car->carBodySprite->update();
    return *dt;
}

}  // namespace game
