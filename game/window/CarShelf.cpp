/*
 * Builds the car choosing screen and runs the way from a tap on a car to the garage. The
 * constructor adds wall, belts, cars and home button in drawing order, and the belts have to come
 * before the cars, which are linked to them. A pick goes through onSelect, a delayed belt start,
 * the belt's onComplete and onRideComplete to a fade, after which the root's callback gets the
 * car's record. selected_ holds the pick and blocks further ones until show empties it.
 */
#include "game/window/CarShelf.h"

#include <stdexcept>
#include <string>

#include "engine/anim/Handle.h"
#include "engine/assets/AssetManager.h"
#include "game/TazuAnalytics.h"
#include "game/chars/Char.h"
#include "game/chars/Emotions.h"
#include "game/editor/TransformEditor.h"
#include "game/physics/CarSetup.h"
#include "game/tools/display/SimpleButton.h"
#include "game/tools/utils/SoundManager.h"
#include "game/tools/utils/Time.h"
#include "game/view/Conveyor.h"
#include "game/view/ShelfCar.h"

namespace game {

namespace {

using engine::display::Event;
using engine::display::Image;
using engine::display::Sprite;

const char* const MUSIC = "Muzika_meniu";
constexpr double MUSIC_LEVEL = 0.5;
const char* const SCREEN = "Cars_shelf";

// The wall: four bricks pictures side by side, the first and third mirrored so that every seam
// joins, each overlapping the one before by these amounts; the whole shown larger.
constexpr int BRICKS = 4;
constexpr float BRICK_OVERLAP[BRICKS] = {0, 3, 2, 3};
constexpr float WALL_SCALE = 1 / 0.7f;
constexpr int TOOLS = 10;
// Cancels the wall's enlargement: 0.7 × 1 / 0.7 = 1, so the tools appear at their own size.
constexpr float TOOL_SCALE = 0.7f;

// Belt rows, below the centre; each row's plain belt starts right of the centre and runs
// right, its mirrored belt left of it and runs left.
constexpr float BELT_ROWS[2] = {-47, 250};
constexpr float BELT_FROM_CENTRE = 50;

// The cars by catalogue slot, from the centre, each on the belt that carries it towards the
// nearer side edge.
struct Slot {
    float x, y;
    int row;
    bool mirrored;
};
// The index is shared with belts_, cars_ and the catalogue's cars, so reordering the rows changes
// which car stands where. Slot 2, for example, puts its car 230 left of the centre and 130 below
// it, on a mirrored belt that starts 50 left of the centre and 250 below it.
constexpr Slot SLOTS[4] = {
    {-230, -170, 0, true},
    {200, -170, 0, false},
    {-230, 130, 1, true},
    {200, 130, 1, false},
};
constexpr float CAR_SCALE = 0.5f;

constexpr float HOME_SCALE = 0.8f;
constexpr float HOME_MARGIN = 10;

constexpr double BELT_START_DELAY = 0.5;
constexpr double CHEER_DELAY = 0.5;
constexpr double RIDE_FADE_SECONDS = 1;
constexpr double HOME_FADE_SECONDS = 0.3;
constexpr double SHOW_FADE_DELAY = 0.2;
constexpr double SHOW_FADE_SECONDS = 0.3;

// Runs in the initializer list, so a missing catalogue throws before any child is built or music
// starts; buildCars uses the catalogue unchecked.
const Services& withCatalogue(const Services& services) {
    if (!services.catalogue) throw std::logic_error("CarShelf needs the car catalogue");
    return services;
}

}  // namespace

CarShelf::CarShelf(const Services& services)
    : services_(withCatalogue(services)),
      width2_(2 * services.screen.width),
      height2_(2 * services.screen.height),
      cover_(services_.assets, width2_, height2_) {
    SoundManager::startLoop(MUSIC, MUSIC_LEVEL);
    buildWall();
    buildBelts();
    buildCars();
    // Above the cars: the first car's pictures reach over the corner it stands in.
    homeButton_ = add<SimpleButton>(services_.assets.getTexture("home_button"));
    homeButton_->setScale(HOME_SCALE);
    // Half the button's size plus the margin, because the button is placed by its centre: a width
    // of 100 gives x = 60 and leaves a gap of 10 at the edge.
    homeButton_->setPosition(homeButton_->width() / 2 + HOME_MARGIN,
                             homeButton_->height() / 2 + HOME_MARGIN);
    homeButton_->addEventListener(SimpleButton::TOUCH_RELEASE, [this](Event&) { onHome(); });
}

CarShelf::~CarShelf() = default;

void CarShelf::buildWall() {
    const auto& assets = services_.assets;
    // The wall's origin is its centre, so the tools' places hold on every screen shape.
    wall_ = add<Sprite>();
    wall_->setPosition(width2_ / 2, height2_ / 2);
    wall_->setScale(WALL_SCALE);
    auto* bricks = wall_->add<Sprite>();
    float left = 0, height = 0;
    for (int i = 0; i < BRICKS; ++i) {
        auto* brick = bricks->add<Image>(assets.getTexture("brickwall"));
        // Read before the mirroring below, so the layout works with the plain width.
        const float w = brick->width();
        height = brick->height();
        left -= BRICK_OVERLAP[i];
        const bool mirrored = i % 2 == 0;
        brick->setScaleX(mirrored ? -1 : 1);
        // A mirrored picture extends to the left of its origin, so it is placed by its right edge.
        // With pictures 100 wide, the four x values are 100, 97, 295 and 292.
        brick->setX(mirrored ? left + w : left);
        left += w;
    }
    // After the loop left is the width of the whole row, 392 for pictures 100 wide (400 less the
    // overlaps of 8), so half of it centres the row on the wall's origin.
    bricks->setPosition(-left / 2, -height / 2);

    for (int i = 1; i <= TOOLS; ++i) {
        const std::string name = "irankiai" + std::to_string(i);
        auto* tool = wall_->add<Image>(assets.getTexture(name));
        tool->setPivot(tool->width() / 2, tool->height() / 2);
        TransformEditor::instance().registerObject(*tool, name);
        tool->setScale(TOOL_SCALE);
    }
}

void CarShelf::buildBelts() {
    const auto& assets = services_.assets;
    for (int slot = 0; slot < 4; ++slot) {
        const Slot& s = SLOTS[slot];
        auto* belt = add<Conveyor>(assets);
        belt->setPosition(width2_ / 2 + (s.mirrored ? -BELT_FROM_CENTRE : BELT_FROM_CENTRE),
                          height2_ / 2 + BELT_ROWS[s.row]);
        belt->setScaleX(s.mirrored ? -1 : 1);
        belts_[slot] = belt;
    }
}

void CarShelf::buildCars() {
    for (int slot = 0; slot < 4; ++slot) {
        const Slot& s = SLOTS[slot];
        auto* car = add<ShelfCar>(services_.assets, services_.factory);
        car->setPosition(width2_ / 2 + s.x, height2_ / 2 + s.y);
        car->setScale(CAR_SCALE);
        // at() throws std::out_of_range when the catalogue holds fewer than four cars.
        const std::shared_ptr<CarData>& record = services_.catalogue->cars.at(size_t(slot));
        car->setup(record);
        // The record leads back to its shelf car, which is how show finds the car that returns
        // from the garage.
        record->shelfcar = car;
        car->conveyor = belts_[slot];
        // Car and belt point at each other: onSelect reaches the belt through the car.
        belts_[slot]->car = car;
        car->onSelect = [this](ShelfCar& picked) { onSelect(picked); };
        cars_[slot] = car;
    }
}

void CarShelf::show(std::shared_ptr<CarData> record) {
    if (ShelfCar* back = record ? record->shelfcar.get() : nullptr) {
        back->renew(record);
        back->conveyor->moveTostage();
    }
    cover_.fadeOut(*this, SHOW_FADE_SECONDS, SHOW_FADE_DELAY);
    // Opens the shelf for the next pick; without this onSelect would ignore every tap after the
    // first visit.
    selected_ = nullptr;
    // Both ways out stop the loop, so each entry has to start it again.
    SoundManager::startLoop(MUSIC, MUSIC_LEVEL);
    for (ShelfCar* car : cars_)
        if (CarBody* body = car->body()) body->driver->start();
    TazuAnalytics::logGView(SCREEN);
    TazuAnalytics::startEvent(SCREEN);
}

void CarShelf::updateImages() {
    for (ShelfCar* car : cars_)
        if (CarBody* body = car->body()) body->updateImages();
}

void CarShelf::onSelect(ShelfCar& car) {
    // One pick per visit: taps on other cars during the ride and the fade are ignored.
    if (selected_) return;
    selected_ = &car;
    Conveyor* belt = car.conveyor;
    belt->car = &car;
    belt->onComplete = [this] { onRideComplete(); };
    Time::delay(
        {this, "startBelt"},
        [belt = engine::anim::Handle<Conveyor>(belt)] {
            if (belt) belt->start();
        },
        BELT_START_DELAY);
    if (CarBody* body = car.body())
        body->driver->showEmotion(Emotions::getRandomWau(), CHEER_DELAY);
    cover_.lay(*this, 0);
    TazuAnalytics::endEvent(SCREEN,
                            TazuAnalytics::Params{{"car", std::to_string(car.cardata->id)}});
}

void CarShelf::onRideComplete() {
    std::shared_ptr<CarData> record = selected_->cardata;
    // Handed over before the fade starts, so the record is complete when the garage receives it.
    record->body = selected_->body();
    SoundManager::stopLoop(MUSIC);
    // The lambda holds its own share of the record, so it stays alive through the fade and does
    // not depend on selected_.
    cover_.fadeIn(*this, RIDE_FADE_SECONDS, 0, [this, record] {
        if (fromShelfToGarage) fromShelfToGarage(record);
    });
}

// The event and the music end at once, while the way home is taken after the fade of 0.3 s.
void CarShelf::onHome() {
    cover_.fadeIn(*this, HOME_FADE_SECONDS, 0, [this] {
        if (fromShelfToHome) fromShelfToHome();
    });
    TazuAnalytics::endEvent(SCREEN);
    SoundManager::stopLoop(MUSIC);
}

}  // namespace game
