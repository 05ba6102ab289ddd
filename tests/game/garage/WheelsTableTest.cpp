// The wheels table on a hand-made garage with the first car standing in it: which kinds a lock
// list shows and how they spread (also with one kind or none), unlocking, and dragging a kind
// onto the car's front or rear wheel or beside it.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GlContext.h"
#include "engine/anim/AnimationClock.h"
#include "engine/anim/TweenManager.h"
#include "engine/app/Timers.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/TouchEvent.h"
#include "engine/physics/Body.h"
#include "engine/physics/Shape.h"
#include "engine/store/Store.h"
#include "game/PhysicsData.h"
#include "game/chars/Char.h"
#include "game/garage/Table.h"
#include "game/garage/WheelSelector.h"
#include "game/garage/WheelsTable.h"
#include "game/physics/Car.h"
#include "game/physics/CarBody.h"
#include "game/physics/CarSetup.h"
#include "game/physics/WheelBody.h"
#include "game/physics/WheelData.h"
#include "game/tools/pool/ObjectPool.h"
#include "game/tools/utils/Time.h"
#include "game/utils/Camera.h"
#include "game/utils/DrawManager.h"
#include "game/utils/LockedItemsMgr.h"
#include "game/utils/Setup.h"
#include "game/view/GarageHood.h"
#include "game/window/Garage.h"
#include "tests/store/TempDir.h"

using engine::display::TouchPhase;
using engine::render::Point;
using game::WheelSelector;
using game::WheelsTable;

namespace {

constexpr engine::render::Rect SCREEN{0, 0, 480, 320};
constexpr float W2 = 960;  // twice the 480-point screen

std::vector<std::string> types(const std::vector<WheelSelector*>& selectors) {
    std::vector<std::string> names;
    for (const WheelSelector* selector : selectors) names.push_back(selector->type);
    return names;
}

// The garage of a 480 x 320 screen whose unlock bookkeeping starts from the default lock list,
// with car 1 (wheel3 front and rear) scaled into it and settled on the floor for a second.
class WheelsPage : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.runtime().ok()) << gl.runtime().error();
        build();
    }
    void TearDown() override { clear(); }
    // The wheels page slides into view once the car stands in the garage.
    void build() {
        game::PhysicsData::reset();
        game::Setup::setutpPhysics();
        store = std::make_unique<engine::store::Store>("map_state", dir.path());
        locks.init(*store);
        garage = std::make_unique<game::Garage>(services());
        car = std::make_unique<game::Car>(catalogue.cars[0]->clone(), services());
        garage->car = car.get();
        car->setScale(0.4);
        car->setPosition({100, 250});
        car->setSpace(&garage->space());
        car->setDisplay(garage->carholder);
        // The springs pull the wheels from the body's centre into place.
        for (int i = 0; i < 60; ++i) garage->frame(now += 16);
        engine::app::Timers::shared().update(now);
        garage->hood->table->next();
        later(1.1);
    }
    void clear() {
        garage->car = nullptr;
        car.reset();
        garage.reset();
        game::Time::clearAllDelays();
        game::ObjectPool::instance().purge();
        game::PhysicsData::reset();
    }
    game::Services services() {
        return {.assets = assets, .catalogue = &catalogue, .lockedItems = &locks, .screen = SCREEN};
    }
    WheelsTable& table() const { return static_cast<WheelsTable&>(garage->hood->table->page(1)); }
    WheelSelector& selector(const std::string& type) const {
        for (WheelSelector* s : table().selectors())
            if (s->type == type) return *s;
        throw std::out_of_range(type);
    }
    game::WheelBody& wheel(WheelsTable::Wheel w) const {
        return *(w == WheelsTable::FRONT ? car->frontWheelGr : car->rearWheelGr);
    }
    double radius(WheelsTable::Wheel w) const {
        const auto& body = w == WheelsTable::FRONT ? car->frontWheel : car->rearWheel;
        return body->shapes().front()->radius();
    }
    // A finger (1 unless told) on `s` at a point of the table's frame.
    void finger(WheelSelector& s, TouchPhase phase, Point at, int id = 1) {
        const Point global = table().localToGlobal(at);
        engine::display::Touch touch{
            .id = id, .phase = phase, .globalX = global.x, .globalY = global.y, .target = &s};
        engine::display::TouchEvent event({touch});
        s.dispatchEvent(event);
    }
    // Grabs `s` and moves it onto the wheel's zone, which the grab places.
    void dragTo(WheelSelector& s, WheelsTable::Wheel w) {
        finger(s, TouchPhase::Began, s.startPos);
        finger(s, TouchPhase::Moved, areaAt(w));
    }
    void later(double seconds) {
        for (double t = 0; t < seconds; t += 0.05) {
            engine::anim::TweenManager::shared().advanceTime(0.05);
            engine::app::Timers::shared().update(now += 50);
        }
    }
    Point areaAt(WheelsTable::Wheel w) const {
        return {table().hitArea(w).x(), table().hitArea(w).y()};
    }

    testsupport::GlContext gl{64, 64};
    engine::assets::AssetManager assets;
    game::CarSetup catalogue;
    TempDir dir;
    std::unique_ptr<engine::store::Store> store;
    game::LockedItemsMgr locks;
    std::unique_ptr<game::Garage> garage;
    std::unique_ptr<game::Car> car;
    int64_t now = 1000;
};

TEST_F(WheelsPage, AFirstStartShowsEightKindsEndToEndAndAnUnlockedOneJoinsInItsPlaceSparkling) {
    EXPECT_EQ(types(table().shownSelectors()),
              (std::vector<std::string>{"wheel3", "wheel1", "wheel5", "wheel6", "wheel7", "wheel8",
                                        "wheel10", "wheel14"}));
    EXPECT_EQ(table().selectors().size(), 14u);
    const auto shown = table().shownSelectors();
    for (size_t k = 0; k < shown.size(); ++k) {
        EXPECT_NEAR(shown[k]->x(), 75 + float(k) * (W2 - 150) / 7, 1e-3) << k;
        EXPECT_FLOAT_EQ(shown[k]->startPos.x, shown[k]->x());
        EXPECT_EQ(shown[k]->sparkle(), nullptr);
    }
    EXPECT_FLOAT_EQ(selector("wheel1").tyre()->scaleX(), 0.7f * 1.2f);

    locks.unlockItem("wheel2");
    const auto spread = table().shownSelectors();
    ASSERT_EQ(types(spread).size(), 9u);
    EXPECT_NEAR(selector("wheel2").x(), 75 + 2 * (W2 - 150) / 8, 1e-3) << "third in the catalogue";
    EXPECT_NEAR(selector("wheel14").x(), W2 - 75, 1e-3);
    ASSERT_NE(selector("wheel2").sparkle(), nullptr);
    EXPECT_TRUE(engine::anim::AnimationClock::shared().contains(selector("wheel2").sparkle()));

    finger(selector("wheel2"), TouchPhase::Began, selector("wheel2").startPos);
    EXPECT_FALSE(locks.isNewUnlocked("wheel2")) << "a grab uses the new kind";
    later(2.1);
    EXPECT_FALSE(engine::anim::AnimationClock::shared().contains(selector("wheel2").sparkle()));
}

// The catalogue holds the kinds given; the locks of a first start hide wheel2.
TEST(WheelsTableSpread, OneShownKindOrNoneStandsAtTheLeftEnd) {
    testsupport::GlContext gl(64, 64);
    ASSERT_TRUE(gl.runtime().ok()) << gl.runtime().error();
    engine::assets::AssetManager assets;
    TempDir dir;
    engine::store::Store store("map_state", dir.path());
    game::LockedItemsMgr locks;
    locks.init(store);
    game::Camera camera(SCREEN);
    game::DrawManager paint(assets);
    game::Car* const none = nullptr;
    const game::GarageContext garage{none, camera, paint, SCREEN};
    const std::vector<std::vector<std::string>> cases = {
        {}, {"wheel3"}, {"wheel2"}, {"wheel3", "wheel2", "wheel4"}};
    for (const auto& kinds : cases) {
        game::CarSetup catalogue;
        std::erase_if(catalogue.wheels, [&](const auto& kind) {
            return std::find(kinds.begin(), kinds.end(), kind->image) == kinds.end();
        });
        WheelsTable table({assets, nullptr, &catalogue, &locks}, garage);
        for (const WheelSelector* s : table.selectors()) {
            EXPECT_FLOAT_EQ(s->x(), 75) << s->type << " of " << kinds.size();
            EXPECT_EQ(s->parent() != nullptr, s->type == "wheel3") << s->type;
        }
    }
}

// Which wheel a drop changes: the front one first, also where both zones reach.
TEST_F(WheelsPage, ADropOnAWheelPutsTheKindThereAndADropBesideSendsTheSelectorHome) {
    const struct {
        const char* name;
        std::optional<WheelsTable::Wheel> target;  // none: a miss
        bool overlap;                              // the rear wheel drawn onto the front one
    } cases[] = {{"front", WheelsTable::FRONT, false},
                 {"rear", WheelsTable::REAR, false},
                 {"both zones", WheelsTable::FRONT, true},
                 {"beside", std::nullopt, false}};
    for (const auto& c : cases) {
        clear();
        build();
        if (c.overlap)
            wheel(WheelsTable::REAR)
                .setPosition(wheel(WheelsTable::FRONT).x() - 5, wheel(WheelsTable::FRONT).y());
        WheelSelector& s = selector("wheel5");
        finger(s, TouchPhase::Began, s.startPos);
        const Point at = c.target ? areaAt(*c.target) : Point{s.startPos.x, -400};
        finger(s, TouchPhase::Moved, at);
        if (c.target) {
            later(0.25);
            EXPECT_FLOAT_EQ(wheel(*c.target).tyre()->alpha(), 0) << c.name << ": the bare disc";
        }
        finger(s, TouchPhase::Ended, at);
        EXPECT_FALSE(s.touchable()) << c.name << ": flying";
        for (WheelsTable::Wheel w : {WheelsTable::FRONT, WheelsTable::REAR}) {
            const bool changed = c.target == w;
            EXPECT_EQ(wheel(w).data->image, changed ? "wheel5" : "wheel3") << c.name << " " << w;
        }
        later(1);
        EXPECT_TRUE(s.touchable()) << c.name;
        EXPECT_FLOAT_EQ(s.x(), s.startPos.x) << c.name;
        EXPECT_FLOAT_EQ(s.scaleX(), 1) << c.name;
        EXPECT_EQ(car->carBodySprite->driver->lastEmotion().empty(), !c.target) << c.name;
        for (WheelsTable::Wheel w : {WheelsTable::FRONT, WheelsTable::REAR}) {
            // A change shows the changed wheel's tyre only.
            if (c.target == w || !c.overlap) {
                EXPECT_FLOAT_EQ(wheel(w).tyre()->alpha(), 1) << c.name << " " << w;
            }
            EXPECT_NEAR(radius(w), 80 * 0.4 * (c.target == w ? 1.1 : 1), 1e-9) << c.name << w;
        }
        // The record follows at once.
        EXPECT_EQ(car->data->frontWheel, wheel(WheelsTable::FRONT).data) << c.name;
        EXPECT_EQ(car->data->rearWheel, wheel(WheelsTable::REAR).data) << c.name;
    }
}

TEST_F(WheelsPage, HoveringOverAWheelBaresItsDiscUntilTheSelectorLeaves) {
    WheelSelector& s = selector("wheel8");
    dragTo(s, WheelsTable::REAR);
    later(0.25);
    EXPECT_FLOAT_EQ(wheel(WheelsTable::REAR).tyre()->alpha(), 0);
    EXPECT_FLOAT_EQ(wheel(WheelsTable::FRONT).tyre()->alpha(), 1);
    finger(s, TouchPhase::Moved, {s.startPos.x, -400});
    later(0.25);
    EXPECT_FLOAT_EQ(wheel(WheelsTable::REAR).tyre()->alpha(), 1);
}

// A larger kind's tyre is at its size at once; its circle grows over half a second, while a
// drop of the kind the wheel has leaves the circle as it is.
TEST_F(WheelsPage, ThePhysicsWheelEasesToTheKindsSizeAndTheSameKindKeepsIt) {
    const struct {
        const char* kind;
        double scale;
    } cases[] = {{"wheel1", 1.2}, {"wheel3", 1}};
    for (const auto& c : cases) {
        clear();
        build();
        WheelSelector& s = selector(c.kind);
        dragTo(s, WheelsTable::REAR);
        finger(s, TouchPhase::Ended, areaAt(WheelsTable::REAR));
        EXPECT_FLOAT_EQ(wheel(WheelsTable::REAR).tyre()->scaleX(), float(c.scale)) << c.kind;
        later(0.2);
        EXPECT_NEAR(radius(WheelsTable::REAR), 32, 1e-9) << c.kind << ": still the old circle";
        later(0.25);
        const double mid = radius(WheelsTable::REAR);
        EXPECT_TRUE(c.scale == 1 ? mid == 32 : mid > 32 && mid < 32 * c.scale) << c.kind << mid;
        later(0.5);
        EXPECT_NEAR(radius(WheelsTable::REAR), 80 * 0.4 * c.scale, 1e-9) << c.kind;
        EXPECT_DOUBLE_EQ(car->rearWheelScale, c.scale) << c.kind;
        EXPECT_NEAR(radius(WheelsTable::FRONT), 32, 1e-9) << c.kind;
    }
}

// A second finger on the selector that the first drops on the rear wheel: wherever it lifts during
// the flight, the rear wheel's picture and its physics circle get the new kind and the driver
// cheers; the front wheel keeps its kind.
TEST_F(WheelsPage, ASecondFingerOnTheSameSelectorNeitherTakesTheDropOverNorEndsIt) {
    const struct {
        const char* what;
        std::optional<WheelsTable::Wheel> secondLifts;  // none: beside the car
    } cases[] = {{"beside", std::nullopt}, {"on the front wheel", WheelsTable::FRONT}};
    for (const auto& c : cases) {
        clear();
        build();
        WheelSelector& s = selector("wheel1");
        finger(s, TouchPhase::Began, s.startPos);
        finger(s, TouchPhase::Began, s.startPos, 2);
        finger(s, TouchPhase::Moved, areaAt(WheelsTable::REAR));
        finger(s, TouchPhase::Ended, areaAt(WheelsTable::REAR));
        later(0.1);
        const Point second = c.secondLifts ? areaAt(*c.secondLifts) : Point{s.startPos.x, -400};
        finger(s, TouchPhase::Moved, second, 2);
        finger(s, TouchPhase::Ended, second, 2);
        later(1.5);
        EXPECT_EQ(wheel(WheelsTable::REAR).data->image, "wheel1") << c.what;
        EXPECT_DOUBLE_EQ(car->rearWheelScale, 1.2) << c.what << ": the physics wheel";
        EXPECT_NEAR(radius(WheelsTable::REAR), 80 * 0.4 * 1.2, 1e-9) << c.what;
        EXPECT_EQ(wheel(WheelsTable::FRONT).data->image, "wheel3") << c.what;
        EXPECT_NEAR(radius(WheelsTable::FRONT), 32, 1e-9) << c.what;
        EXPECT_FALSE(car->carBodySprite->driver->lastEmotion().empty()) << c.what << ": a cheer";
        EXPECT_TRUE(s.touchable()) << c.what;
        EXPECT_FLOAT_EQ(s.x(), s.startPos.x) << c.what;
    }
}

}  // namespace
