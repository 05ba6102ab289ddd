// The car shelf on the real application, headless with a manual clock: the root's road from
// the start screen to the shelf, a pick that rides off to the root's car, taps the cover
// swallows, the return of the decorated car and a second pick. Also a shelf made by hand from
// its own services.
#include <chrono>
#include <cmath>
#include <filesystem>
#include <set>
#include <thread>

#include "GlContext.h"
#include "engine/anim/AnimationClock.h"
#include "engine/app/Files.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "game/Application.h"
#include "game/Launcher.h"
#include "game/Main.h"
#include "game/Services.h"
#include "game/chars/Char.h"
#include "game/chars/Emotions.h"
#include "game/physics/Car.h"
#include "game/physics/CarSetup.h"
#include "game/tools/display/SimpleButton.h"
#include "game/tools/utils/SoundManager.h"
#include "game/view/Black.h"
#include "game/view/Conveyor.h"
#include "game/view/ShelfCar.h"
#include "game/window/CarShelf.h"
#include "game/window/Start.h"
#include "tests/game/RunningGame.h"

using engine::display::DisplayObject;
using game::CarShelf;
using game::Launcher;
using game::ShelfCar;

namespace {

class CarShelfFlow : public RunningGame {
protected:
    void SetUp() override {
        RunningGame::SetUp();
        ASSERT_TRUE(runUntil([] { return Launcher::instance && start(); }))
            << "the start screen never appeared";
    }

    static Launcher& root() { return *Launcher::instance; }
    static game::Start* start() { return root().startWindow(); }
    static CarShelf* shelf() { return root().shelf(); }

    // Play on the start screen, then frames until the shelf has faded in and takes touches.
    void toShelf() { ASSERT_TRUE(tapIntoTheShelf()) << "the shelf never faded in"; }

    // Picks a shelf car and runs until the root shows its record.
    void pickAndRide(ShelfCar& car) {
        tap(car);
        ASSERT_EQ(shelf()->selected(), &car);
        ASSERT_TRUE(runUntil([&] { return root().car() && root().car()->data == car.cardata; }))
            << "the root never took the picked car";
    }
};

bool onClock(const game::Conveyor& belt) {
    return engine::anim::AnimationClock::shared().contains(&belt);
}

}  // namespace

TEST_F(CarShelfFlow, TheShelfShowsOnceBothThePlayFadeAndTheGarageGroupHaveHappened) {
    for (bool fadeFirst : {true, false}) {
        SCOPED_TRACE(fadeFirst ? "play fade before the group has loaded"
                               : "group loaded before play");
        if (!fadeFirst) {
            TearDown();
            SetUp();
        }
        if (fadeFirst) {
            // Tapped as soon as the button appears: its fade ends before the button has grown
            // in, so before the group is even asked for.
            ASSERT_TRUE(runUntil([] { return start()->playButton() != nullptr; }));
            tap(*start()->playButton());
            ASSERT_TRUE(runUntil([] { return root().black->alpha() >= 1; }));
            runFor(0.1);
            EXPECT_FALSE(root().garageGroupLoaded());
        } else {
            ASSERT_TRUE(runUntil([] { return root().garageGroupLoaded(); }));
            runFor(0.5);
        }
        EXPECT_EQ(shelf(), nullptr) << "the shelf came before both had happened";
        if (!fadeFirst) tap(*start()->playButton());

        ASSERT_TRUE(runUntil([] { return shelf() != nullptr; }));
        EXPECT_TRUE(root().garageGroupLoaded());
        EXPECT_EQ(shelf()->parent(), &root());
        EXPECT_FLOAT_EQ(shelf()->scaleX(), 0.5f);
        EXPECT_EQ(start()->parent(), nullptr);
        const auto& cars = game::CarSetup::instance->cars;
        for (int slot = 0; slot < 4; ++slot) {
            ShelfCar* car = shelf()->cars()[size_t(slot)];
            EXPECT_EQ(car->cardata, cars[size_t(slot)]);
            EXPECT_EQ(cars[size_t(slot)]->shelfcar.get(), car);
            ASSERT_NE(car->body(), nullptr);
            EXPECT_EQ(car->body()->parent(), car->holder());
            EXPECT_TRUE(engine::anim::AnimationClock::shared().contains(car->body()->driver));
        }
    }
}

TEST_F(CarShelfFlow, HomeThenPlayShowsTheSameShelfAgain) {
    toShelf();
    CarShelf* first = shelf();
    tap(*first->homeButton());
    ASSERT_TRUE(runUntil([] { return start()->parent() == &root(); }));
    EXPECT_EQ(root().getChildIndex(start()), root().numChildren() - 1) << "start on top";
    EXPECT_EQ(first->parent(), &root()) << "the shelf stays underneath";
    ASSERT_TRUE(runUntil([] { return root().black->parent() == nullptr; }));
    toShelf();
    EXPECT_EQ(shelf(), first);
    EXPECT_EQ(shelf()->selected(), nullptr);
    EXPECT_EQ(start()->parent(), nullptr);
}

// The first car's pictures reach over the home button's corner; every press on the button is the
// button's all the same.
TEST_F(CarShelfFlow, EveryPressOnTheHomeButtonIsTheHomeButtons) {
    toShelf();
    game::SimpleButton& home = *shelf()->homeButton();
    ShelfCar& near = *shelf()->cars()[0];
    const engine::render::Rect area = home.image().bounds(nullptr);
    auto point = [&](float u, float v) {
        return engine::render::Point{area.x + u * area.width, area.y + v * area.height};
    };
    ASSERT_TRUE(near.bounds(nullptr).contains(point(0.8f, 0.8f)))
        << "the car no longer reaches over the button";
    for (auto [u, v] : {std::pair{0.2f, 0.2f}, {0.8f, 0.2f}, {0.2f, 0.8f}, {0.8f, 0.8f}}) {
        SCOPED_TRACE(std::to_string(u) + ", " + std::to_string(v));
        press(point(u, v));
        EXPECT_TRUE(home.isPressed);
        EXPECT_FALSE(near.isPressed);
        release({240, 5});
    }
    press(point(0.8f, 0.8f));
    release(point(0.8f, 0.8f));
    ASSERT_TRUE(runUntil([] { return start()->parent() == &root(); }));
    EXPECT_EQ(shelf()->selected(), nullptr);
}

// A press lifts the car off the finger; a release under the lifted car picks it all the same.
TEST_F(CarShelfFlow, ATapLowOnACarPicksItThoughItLiftsOffTheFinger) {
    toShelf();
    ShelfCar& car = *shelf()->cars()[2];
    const engine::render::Rect seen = car.bounds(nullptr);
    // The lowest point across the car's middle that a touch lands on it.
    engine::render::Point low{seen.x + seen.width / 2, seen.bottom()};
    while (low.y > seen.y && !car.contains(app->gpu().stage().hitTest(low))) low.y -= 1;
    press(low);
    runFor(0.15);
    ASSERT_LT(car.holder()->y(), -20) << "the car has lifted";
    release(low);
    EXPECT_EQ(shelf()->selected(), &car);
}

TEST_F(CarShelfFlow, APickRidesOffWithACheerWhileTheCoverSwallowsOtherTaps) {
    toShelf();
    CarShelf& s = *shelf();
    ShelfCar& picked = *s.cars()[0];  // on a mirrored belt: rides towards decreasing x
    ShelfCar& other = *s.cars()[3];
    game::Conveyor& belt = *picked.conveyor;

    // A press lifts the car; sliding off lets it fall back without a pick.
    press(at(other));
    runFor(0.2);
    EXPECT_NEAR(other.holder()->y(), -60, 1);
    release({240, 5});
    EXPECT_EQ(s.selected(), nullptr);
    runFor(0.6);
    EXPECT_FLOAT_EQ(other.holder()->y(), 0);

    const float startX = picked.x();
    tap(picked);
    ASSERT_EQ(s.selected(), &picked);
    ASSERT_NE(s.cover(), nullptr);
    EXPECT_EQ(s.getChildIndex(s.cover()), s.numChildren() - 1) << "the cover lies on top";
    EXPECT_FLOAT_EQ(s.cover()->alpha(), 0);

    // The cover takes every touch: neither another car nor home reacts.
    tap(other);
    tap(*s.homeButton());
    runFor(0.1);
    EXPECT_EQ(s.selected(), &picked);
    EXPECT_FLOAT_EQ(other.holder()->y(), 0);
    EXPECT_EQ(shelf()->parent(), &root()) << "home was taken";

    // The belt and the cheer wait 0.5 s.
    EXPECT_FALSE(onClock(belt));
    EXPECT_TRUE(picked.body()->driver->lastEmotion().empty());
    runFor(0.5);
    EXPECT_TRUE(onClock(belt));
    const std::set<std::string> cheers{game::Emotions::E_UAA, game::Emotions::E_CHOHUAAA,
                                       game::Emotions::E_CHICHICHI, game::Emotions::E_CHOHA,
                                       game::Emotions::E_HOHOHA};
    EXPECT_TRUE(cheers.count(picked.body()->driver->lastEmotion()))
        << picked.body()->driver->lastEmotion();

    ASSERT_TRUE(runUntil([&] { return belt.completed(); }));
    EXPECT_LT(picked.x(), startX - 600);
    EXPECT_GE(belt.stripes()->x(), 16);
    EXPECT_LE(belt.stripes()->x(), 36);
    EXPECT_EQ(picked.cardata->body.get(), picked.body());
    EXPECT_EQ(root().car(), nullptr) << "the root waits for the fade";

    ASSERT_TRUE(runUntil([] { return root().car() != nullptr; }));
    EXPECT_GE(s.cover()->alpha(), 1);
    EXPECT_EQ(shelf()->parent(), nullptr);
    game::Car& car = *root().car();
    EXPECT_EQ(car.data, picked.cardata);
    EXPECT_EQ(car.carBodySprite, picked.cardata->body.get()) << "the car shows the shelf's body";
    EXPECT_EQ(Launcher::getCar(), &car);
    EXPECT_EQ(Launcher::getChar(), picked.body()->driver);
    runFor(0.5);
    EXPECT_FALSE(onClock(belt)) << "the belt stops once it has slowed down";
    EXPECT_NEAR(picked.x(), startX - 640, 10);
}

TEST_F(CarShelfFlow, TheDecoratedCarRidesBackAndAnotherPickRenewsTheSameCar) {
    toShelf();
    ShelfCar& first = *shelf()->cars()[1];  // on a plain belt: rides towards increasing x
    const float startX = first.x();
    pickAndRide(first);
    game::Car& car = *root().car();
    game::CarBody* body = car.carBodySprite;

    // What the garage does to the car: shows it on its layer at its scale, tilts it, puts a
    // sticker on and changes the front wheel.
    auto* garageLayer = root().add<engine::display::Sprite>();
    car.setScale(0.4);
    car.setDisplay(garageLayer);
    body->setPosition(100, 250);
    body->setRotation(0.2f);
    body->stickersHolder->add<engine::display::Quad>(10, 10);
    const auto newKind = game::CarSetup::instance->wheels[4];
    car.frontWheelGr->setup(newKind);
    car.updatedata();

    root().fromGarageToShelf();
    ASSERT_EQ(shelf()->parent(), &root());
    EXPECT_EQ(first.body(), body);
    EXPECT_EQ(body->parent(), first.holder());
    EXPECT_EQ(first.holder()->getChildIndex(body), first.holder()->numChildren() - 3)
        << "the body lies under its two new wheels";
    EXPECT_FLOAT_EQ(body->scaleX(), 1);
    EXPECT_EQ(body->x(), 0);
    EXPECT_EQ(body->y(), 0);
    EXPECT_FLOAT_EQ(body->rotation(), 0);
    EXPECT_FLOAT_EQ(first.rotation(), 0.2f) << "the car keeps the garage's tilt";
    EXPECT_EQ(body->stickersHolder->numChildren(), 1);
    EXPECT_EQ(first.frontWheel()->data, newKind);
    EXPECT_EQ(first.frontWheel()->x(), 216);
    EXPECT_EQ(first.frontWheel()->y(), 182);
    EXPECT_EQ(first.rearWheel()->x(), -160);
    EXPECT_EQ(first.rearWheel()->y(), 182);
    EXPECT_EQ(first.rearSpring()->y(), 187) << "the springs stay where they were";

    game::Conveyor& belt = *first.conveyor;
    EXPECT_TRUE(belt.returning());
    ASSERT_TRUE(runUntil([&] { return !onClock(belt); }));
    EXPECT_NEAR(first.x(), startX, 15) << "the car stops about at its place";
    EXPECT_FALSE(belt.completed());
    EXPECT_EQ(shelf()->cover(), nullptr);

    ShelfCar& second = *shelf()->cars()[2];
    pickAndRide(second);
    EXPECT_EQ(root().car(), &car) << "a later pick renews the same car";
    EXPECT_EQ(car.carBodySprite, second.body());
    EXPECT_EQ(body->parent(), first.holder()) << "the first car keeps its decorated body";
}

TEST_F(CarShelfFlow, APickDuringTheReturnStillRidesOutToTheGarage) {
    toShelf();
    ShelfCar& car = *shelf()->cars()[3];
    pickAndRide(car);
    game::Car& physicsCar = *root().car();
    auto* garageLayer = root().add<engine::display::Sprite>();
    physicsCar.setDisplay(garageLayer);
    root().fromGarageToShelf();

    game::Conveyor& belt = *car.conveyor;
    // Tapped on its first part to come into view, while its belt still brings it back.
    engine::render::Rect seen;
    ASSERT_TRUE(runUntil([&] {
        seen = car.bounds(nullptr);
        return shelf()->cover() == nullptr && seen.x + 20 < 470;
    }));
    ASSERT_TRUE(belt.returning());
    const engine::render::Point onCar{seen.x + 20, seen.y + seen.height / 2};
    press(onCar);
    release(onCar);
    ASSERT_EQ(shelf()->selected(), &car);
    ASSERT_TRUE(runUntil([] { return shelf()->parent() == nullptr; }))
        << "the ride never led to the garage";
    EXPECT_FALSE(belt.returning());
    EXPECT_GT(belt.travelled(), 600);
    EXPECT_EQ(root().car(), &physicsCar);
    EXPECT_EQ(physicsCar.carBodySprite, car.body());
}

// Without a root: the shelf is built from the services it is given, and the catalogue records it
// wrote its cars into forget them once the shelf is gone.
TEST(CarShelf, BuildsFromItsOwnServicesAndItsRecordsForgetItOnceItIsGone) {
    testsupport::GlContext gl(64, 64);
    ASSERT_TRUE(gl.runtime().ok()) << gl.runtime().error();
    engine::assets::AssetManager assets;
    // The menu music is looked up in these assets, not in those of a game run before.
    game::SoundManager::init(&assets);
    game::CarSetup catalogue;
    EXPECT_THROW(CarShelf(game::Services{assets}), std::logic_error) << "no catalogue";
    {
        CarShelf shelf(game::Services{assets, nullptr, &catalogue});
        for (size_t slot = 0; slot < 4; ++slot) {
            EXPECT_EQ(shelf.cars()[slot]->cardata, catalogue.cars[slot]);
            EXPECT_EQ(catalogue.cars[slot]->shelfcar.get(), shelf.cars()[slot]);
        }
    }
    for (const auto& record : catalogue.cars) EXPECT_FALSE(record->shelfcar);
    game::SoundManager::init(nullptr);
}
