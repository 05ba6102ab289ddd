/*
 * Checks the car catalogue and its records without a running game. Constructing a CarSetup builds
 * the wheel kinds and the shelf cars and publishes the object through CarSetup::instance, so the
 * tests make a local one and read it directly. The expected values are written out in tables here,
 * so a change to the catalogue needs the same change in this file. The last test covers
 * CarData::clone, which shares the wheel kinds, copies the layout and leaves out what ties a
 * record to its place on the shelf.
 */
#include <gtest/gtest.h>

#include <set>

#include "GlContext.h"
#include "engine/assets/AssetManager.h"
#include "game/physics/CarBody.h"
#include "game/physics/CarData.h"
#include "game/physics/CarSetup.h"
#include "game/view/ShelfCar.h"

using engine::physics::Vec2;
using engine::render::Point;
using engine::render::Rect;
using game::CarData;
using game::CarSetup;

TEST(CarSetup, WheelKindsInSelectorOrderEachWithItsOwnMaterial) {
    CarSetup setup;
    EXPECT_EQ(CarSetup::instance, &setup);
    // The position in this table matters as well as the values: the shelf cars below find their
    // wheels by index, so index 0 must stay wheel3 and index 7 wheel8.
    const std::pair<const char*, double> kinds[] = {
        {"wheel3", 1},  {"wheel1", 1.2},  {"wheel2", 1.3}, {"wheel4", 1},    {"wheel5", 1.1},
        {"wheel6", 1},  {"wheel7", 1},    {"wheel8", 1.1}, {"wheel9", 1.2},  {"wheel10", 1},
        {"wheel11", 1}, {"wheel12", 1.1}, {"wheel13", 1},  {"wheel14", 1.1},
    };
    ASSERT_EQ(setup.wheels.size(), std::size(kinds));
    // The set holds addresses. Two wheels with one material object would insert the same address
    // twice, and the set would end up smaller than the wheel list.
    std::set<const void*> materials;
    for (std::size_t i = 0; i < setup.wheels.size(); ++i) {
        const auto& wheel = *setup.wheels[i];
        EXPECT_EQ(wheel.image, kinds[i].first) << i;
        EXPECT_EQ(wheel.scale, kinds[i].second) << i;
        EXPECT_EQ(wheel.size, 80);
        EXPECT_EQ(wheel.velocityScale, 0.6);
        EXPECT_EQ(wheel.material.elasticity, 0.8);
        EXPECT_EQ(wheel.material.dynamicFriction, 5);
        EXPECT_EQ(wheel.material.staticFriction, 5.4);
        EXPECT_EQ(wheel.material.density, 1.5);
        EXPECT_EQ(wheel.material.rollingFriction, 0.5);
        materials.insert(&wheel.material);
    }
    EXPECT_EQ(materials.size(), setup.wheels.size());
}

TEST(CarSetup, FourShelfCarsWithTheirDriversAndSharedWheelKinds) {
    CarSetup setup;
    struct Case {
        int id;
        const char* carbodyImg;
        const char* driverImg;
        Point driverPoss;
        std::size_t wheel;
    };
    // The slot on the shelf is not the id: slot 2 holds id 4 and slot 3 holds id 3. The last
    // column is an index into setup.wheels.
    const Case cases[] = {
        {1, "mask1", "boy", {100, -70}, 0},
        {2, "mask2", "girl", {90, -65}, 1},
        {4, "mask4", "monkey", {110, -50}, 7},
        {3, "mask3", "dog", {95, -50}, 6},
    };
    // Stops the test here on a wrong count, as the loop below indexes four slots without a check.
    ASSERT_EQ(setup.cars.size(), 4u);
    for (std::size_t slot = 0; slot < 4; ++slot) {
        const CarData& car = *setup.cars[slot];
        const Case& c = cases[slot];
        SCOPED_TRACE(slot);
        EXPECT_EQ(car.id, c.id);
        EXPECT_EQ(car.carbodyImg, c.carbodyImg);
        EXPECT_EQ(car.driverImg, c.driverImg);
        EXPECT_EQ(car.driverPoss, c.driverPoss);
        // Both axles are compared with the entry of the wheel list itself, so a car holding its
        // own copy of a wheel with equal values would fail.
        EXPECT_EQ(car.frontWheel, setup.wheels[c.wheel]);
        EXPECT_EQ(car.rearWheel, setup.wheels[c.wheel]);
        EXPECT_EQ(car.carbody, "bus_mask");
        EXPECT_EQ(car.carbodyBack, "bus_back");
        EXPECT_EQ(car.carbodyTop, "bus_top");
        // The spring joint and the guide line of one axle start from the same point in the record:
        // x -160 for the first pair, 216 for the second.
        EXPECT_EQ(car.joint1_anchor1, (Vec2{-160, 182}));
        EXPECT_EQ(car.line1_anchor1, (Vec2{-160, 182}));
        EXPECT_EQ(car.joint2_anchor1, (Vec2{216, 182}));
        EXPECT_EQ(car.line2_anchor1, (Vec2{216, 182}));
        EXPECT_EQ(car.canvas, (Rect{20, 2, 730, 382}));
        EXPECT_EQ(car.frontSpringHeight, 0);
        EXPECT_EQ(car.rearSpringHeight, 0);
        EXPECT_EQ(car.body.get(), nullptr);
        EXPECT_EQ(car.shelfcar.get(), nullptr);
        EXPECT_FALSE(car.items);
    }
}

TEST(CarSetup, TheLatestCatalogueIsTheInstanceUntilItGoes) {
    {
        CarSetup first;
        {
            CarSetup second;
            EXPECT_EQ(CarSetup::instance, &second);
        }
        // The first catalogue is still alive here, yet the pointer is null: a catalogue that goes
        // clears the pointer and does not hand it back to an earlier one.
        EXPECT_EQ(CarSetup::instance, nullptr);
    }
    EXPECT_EQ(CarSetup::instance, nullptr);
}

TEST(CarData, ANewRecordIsEmpty) {
    CarData car;
    EXPECT_EQ(car.carbody, "");
    EXPECT_EQ(car.carbodyImg, "");
    EXPECT_EQ(car.driverImg, "");
    EXPECT_EQ(car.id, 0);
    EXPECT_EQ(car.frontSpringHeight, 0);
    EXPECT_EQ(car.rearSpringHeight, 0);
    EXPECT_FALSE(car.frontWheel || car.rearWheel);
    // The anchors are empty, not zero points, so code that reads a new record has to test them
    // before it dereferences them.
    EXPECT_FALSE(car.joint1_anchor1 || car.joint2_anchor1 || car.line1_anchor1 ||
                 car.line2_anchor1);
    EXPECT_FALSE(car.carbodyBack || car.carbodyTop);
    EXPECT_FALSE(car.items);
    EXPECT_EQ(car.body.get(), nullptr);
}

TEST(CarData, ACloneSharesTheWheelKindsButNotTheAnchorsOrTheCarsPlace) {
    // The body picture draws its paint canvas, so the test needs a GL context.
    testsupport::GlContext gl(64, 64);
    ASSERT_TRUE(gl.runtime().ok()) << gl.runtime().error();
    engine::assets::AssetManager assets;
    CarSetup setup;
    // Slot 2 is the car with id 4, mask4, the monkey and wheel index 7, which are the values
    // expected of the clone.
    CarData& car = *setup.cars[2];
    game::CarBody body(car, assets, nullptr);
    game::ShelfCar place(assets, nullptr);
    car.body = &body;
    car.shelfcar = &place;
    car.items = std::vector<game::ItemData>{{"item_kaminas_chrome", {}}};
    // Values other than the default 0, so a clone that forgot the spring heights would show.
    car.frontSpringHeight = 3;
    car.rearSpringHeight = 4;

    std::shared_ptr<CarData> clone = car.clone();
    EXPECT_EQ(clone->carbody, car.carbody);
    EXPECT_EQ(clone->carbodyImg, "mask4");
    EXPECT_EQ(clone->carbodyBack, "bus_back");
    EXPECT_EQ(clone->carbodyTop, "bus_top");
    EXPECT_EQ(clone->driverImg, "monkey");
    EXPECT_EQ(clone->frontWheel, setup.wheels[7]);
    EXPECT_EQ(clone->rearWheel, setup.wheels[7]);
    EXPECT_EQ(clone->driverPoss, car.driverPoss);
    EXPECT_EQ(clone->canvas, car.canvas);
    EXPECT_EQ(clone->frontSpringHeight, 3);
    EXPECT_EQ(clone->rearSpringHeight, 4);
    EXPECT_EQ(clone->body.get(), nullptr);
    EXPECT_EQ(clone->shelfcar.get(), nullptr);
    EXPECT_FALSE(clone->items);
    // The id is not carried over: the source has 4 and the clone reads 0, so a clone can't be
    // matched to its shelf car by id.
    EXPECT_EQ(clone->id, 0);

    // Writes through the clone and then reads the source. An anchor, driver point or canvas held
    // in common would show the changed number there, for example a canvas width of 1 instead of
    // 730.
    clone->joint1_anchor1->x = 0;
    clone->line2_anchor1->y = 0;
    clone->driverPoss->x = 0;
    clone->canvas->width = 1;
    EXPECT_EQ(car.joint1_anchor1, (Vec2{-160, 182}));
    EXPECT_EQ(car.line2_anchor1, (Vec2{216, 182}));
    EXPECT_EQ(car.driverPoss, (Point{110, -50}));
    EXPECT_EQ(car.canvas->width, 730);
    EXPECT_EQ(*setup.cars[0]->joint1_anchor1, (Vec2{-160, 182}));
}
