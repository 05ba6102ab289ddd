/*
 * Builds cars from catalogue records and checks their assembly, scaling, pictures, drive, jump and
 * start shake, then drives one over real terrain shapes. Most tests leave the car outside any
 * space and call update by hand, so what changes comes from the car's own code and not from the
 * solver. Pedals reach the car through the hood callback, and flames and engine sound come back
 * through callbacks as well. Delayed calls run only when the fixture's clock is advanced. The
 * ground tests at the end step a world and the car together, in that order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Timers.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Sprite.h"
#include "engine/physics/Distance.h"
#include "engine/physics/Space.h"
#include "game/PhysicsData.h"
#include "game/garage/items/Item.h"
#include "game/garage/items/ItemFactory.h"
#include "game/physics/Car.h"
#include "game/physics/CarBody.h"
#include "game/physics/CarData.h"
#include "game/physics/CarSetup.h"
#include "game/tools/utils/Time.h"
#include "game/utils/Setup.h"
#include "tests/game/physics/CarFixture.h"

using engine::display::DisplayObject;
using engine::display::Sprite;
using engine::physics::Body;
using engine::physics::BodyType;
using engine::physics::CbType;
using engine::physics::Shape;
using engine::physics::Space;
using engine::physics::Vec2;
using game::Car;
using game::CarSetup;
using game::PhysicsData;
using game::Time;

namespace {

constexpr double LEVEL_SCALE = 0.3;
constexpr double GARAGE_SCALE = 0.4;
// Slots by wheel factor: slot 0 rolls on factor 1, slot 1 on factor 1.2.
constexpr int PLAIN_WHEELS = 0;
constexpr int BIG_WHEELS = 1;

class CarTest : public CarFixture {};

// The level's world: gravity downwards, spin drag, its step of 20 iterations.
struct World {
    // The y axis points down: positive gravity pulls towards larger y, and the jumps below have a
    // negative y velocity.
    Space space{{0, 2500}};
    World() { space.setWorldAngularDrag(5); }
    void step(double dt = 1.0 / 60) { space.step(dt, 20, 20); }
};

// The rotation folded into (-pi, pi].
double tilt(const Body& body) { return std::remainder(body.rotation(), 2 * std::numbers::pi); }

// Joins the vertices of the shapes in shape order, so two bodies can be compared index by index
// only if their shapes were added in the same order.
std::vector<Vec2> verticesOf(const Body& body) {
    std::vector<Vec2> all;
    for (const auto& shape : body.shapes())
        all.insert(all.end(), shape->vertices().begin(), shape->vertices().end());
    return all;
}

// Compares the car with a fresh outline scaled once by s, so scales that piled up on the car's own
// shapes would show as moved vertices. The size assertion leaves only this helper; the calling
// test goes on.
void expectScaledOutline(const Car& car, double s) {
    auto outline = PhysicsData::createBody("bus_mask");
    for (const auto& shape : outline->shapes()) shape->scale(s, s);
    auto expected = verticesOf(*outline), actual = verticesOf(*car.carbody);
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-9);
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-9);
    }
}

// Compares by component with a tolerance, as scaled anchors such as 232 * 0.3 are not exact in
// floating point. The label tells which of several calls failed.
void expectNear(Vec2 actual, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-9) << what;
}

}  // namespace

TEST_F(CarTest, AssemblyHasOneGroupASensorStripAndSoftSpringsOnStraightGuides) {
    auto car = makeCar();
    // The body and two wheels, held by four joints: a spring and a guide for each wheel.
    ASSERT_EQ(car->compound->bodies().size(), 3u);
    EXPECT_EQ(car->compound->joints().size(), 4u);
    for (const auto& body : car->compound->bodies())
        EXPECT_EQ(body->group(), car->carbody->group());
    EXPECT_TRUE(car->carbody->group()->ignore());
    EXPECT_TRUE(car->carbody->shapes()[0]->sensorEnabled());
    EXPECT_FALSE(car->carbody->shapes()[1]->sensorEnabled());
    EXPECT_DOUBLE_EQ(car->frontWheel->shapes()[0]->radius(), 80);  // unscaled before setScale
    EXPECT_EQ(car->rearWheel->position(), (Vec2{-146, 147}));
    EXPECT_EQ(car->frontWheel->position(), (Vec2{152, 147}));
    EXPECT_FALSE(car->scaled());
    for (const auto& body : car->compound->bodies()) EXPECT_EQ(body->owner<Car>(), car.get());
    // Holds the wheel beyond the life of the car, so that its owner link can still be read after
    // the reset.
    std::shared_ptr<Body> kept = car->frontWheel;
    car.reset();
    EXPECT_EQ(kept->owner<Car>(), nullptr);  // the car unlinks its parts as it goes
}

// Every sequence of scales ends where one call of the last scale would put the car: a scale of 1
// along the way counts as a scale like any other.
TEST_F(CarTest, ScalesDoNotCompound) {
    // The sequences all end at the level scale, so they share one expected result. Scales that
    // compounded would give 0.4 * 0.3 = 0.12 for the third one.
    const std::vector<std::vector<double>> sequences = {
        {LEVEL_SCALE},
        {LEVEL_SCALE, LEVEL_SCALE},
        {GARAGE_SCALE, LEVEL_SCALE},
        {1, LEVEL_SCALE},
        {GARAGE_SCALE, 1, GARAGE_SCALE, LEVEL_SCALE},
    };
    for (const auto& sequence : sequences) {
        SCOPED_TRACE(::testing::PrintToString(sequence));
        // Wheels of factor 1.2 show whether the factor is applied once: 80 * 0.3 * 1.2 = 28.8,
        // while twice would give 34.56.
        auto car = makeCar(BIG_WHEELS);
        for (double s : sequence) car->setScale(s);
        const double s = sequence.back();
        expectScaledOutline(*car, s);
        EXPECT_NEAR(car->rearWheel->shapes()[0]->radius(), 80 * s * 1.2, 1e-9);
        EXPECT_NEAR(car->frontWheel->shapes()[0]->radius(), 80 * s * 1.2, 1e-9);
        // Mass goes with the scale itself, not with the area: at 0.3 the body weighs 21 and a
        // wheel 6, big wheels included.
        EXPECT_NEAR(car->carbody->mass(), 70 * s, 1e-9);
        EXPECT_NEAR(car->rearWheel->mass(), 20 * s, 1e-9);
        EXPECT_NEAR(car->frontWheel->mass(), 20 * s, 1e-9);
        // The joints are told apart by position alone: rear spring, front spring, rear guide,
        // front guide. A changed order of assembly gives a null cast, or swapped anchors in the
        // checks below.
        auto springs = car->compound->joints();
        auto* rearSpring = dynamic_cast<engine::physics::PivotJoint*>(springs[0].get());
        auto* frontSpring = dynamic_cast<engine::physics::PivotJoint*>(springs[1].get());
        auto* rearGuide = dynamic_cast<engine::physics::LineJoint*>(springs[2].get());
        auto* frontGuide = dynamic_cast<engine::physics::LineJoint*>(springs[3].get());
        ASSERT_TRUE(rearSpring && frontSpring && rearGuide && frontGuide);
        // The springs are fixed 50 units below the guides before scaling: 232 against 182, which
        // is 69.6 against 54.6 at 0.3.
        expectNear(rearSpring->anchor1(), Vec2{-160, 232} * s, "rear spring");
        expectNear(frontSpring->anchor1(), Vec2{216, 232} * s, "front spring");
        expectNear(rearGuide->anchor1(), Vec2{-160, 182} * s, "rear guide");
        expectNear(frontGuide->anchor1(), Vec2{216, 182} * s, "front guide");
        // The travel along the guide is not scaled with the car: it is still -1 to 10 at 0.3.
        EXPECT_DOUBLE_EQ(rearGuide->jointMin(), -1);
        EXPECT_DOUBLE_EQ(rearGuide->jointMax(), 10);
        EXPECT_DOUBLE_EQ(frontSpring->frequency(), 3);
        EXPECT_DOUBLE_EQ(frontSpring->damping(), 0.11);
        // The body carries the last scale in its user data, where code that has only the body can
        // read it.
        EXPECT_DOUBLE_EQ(*car->carbody->userData().get<double>("scale"), s);
        EXPECT_FLOAT_EQ(car->carBodySprite->scaleX(), float(s));
        EXPECT_FLOAT_EQ(car->frontWheelGr->scaleX(), float(s));
    }
}

TEST_F(CarTest, RenewSwapsWheelFactorsOnTheScaledCircles) {
    struct Case {
        const char* name;
        bool scaleFirst;
    };
    // Renewing must give the same wheels whether the scale was set before or after it, so both
    // orders run through the same final checks.
    for (const Case& c :
         {Case{"renewed at the level scale", true}, Case{"renewed before any scale", false}}) {
        SCOPED_TRACE(c.name);
        auto car = makeCar(PLAIN_WHEELS);
        if (c.scaleFirst) car->setScale(LEVEL_SCALE);
        car->renew(catalogue->cars[BIG_WHEELS]->clone());
        if (!c.scaleFirst) {
            // Before the first scale the circles stay at their plain radius of 80, even with the
            // new factor 1.2; setScale brings the factor in.
            EXPECT_DOUBLE_EQ(car->frontWheel->shapes()[0]->radius(), 80);
            car->setScale(LEVEL_SCALE);
        }
        // 80 * 0.3 * 1.2 = 28.8. A factor of 1 left from the old wheels would give 24.
        EXPECT_NEAR(car->rearWheel->shapes()[0]->radius(), 28.8, 1e-9);
        EXPECT_NEAR(car->frontWheel->shapes()[0]->radius(), 28.8, 1e-9);
        EXPECT_DOUBLE_EQ(car->fronWheelScale, 1.2);
        EXPECT_EQ(car->frontWheelGr->data, catalogue->wheels[1]);
        EXPECT_EQ(car->data->carbodyImg, "mask2");
    }
}

// A record outliving its lent body picture reads as one without: the car makes its own.
TEST_F(CarTest, RecordWhoseBodyPictureWasDestroyedGetsAFreshOne) {
    auto record = catalogue->cars[PLAIN_WHEELS]->clone();
    {
        Sprite shelf;
        // The shelf owns the picture and the record only refers to it, so the end of this scope
        // destroys the picture and empties the reference.
        record->body = shelf.add<game::CarBody>(*record, assets, nullptr);
        ASSERT_TRUE(record->body);
    }
    EXPECT_FALSE(record->body);
    Car car(record, services());
    ASSERT_NE(car.carBodySprite, nullptr);
    // The car's own picture belongs to no display until setDisplay is called, and the next check
    // shows that the record is not pointed at it.
    EXPECT_EQ(car.carBodySprite->parent(), nullptr);
    EXPECT_EQ(record->body.get(), nullptr);
}

TEST_F(CarTest, LentBodyPictureIsReusedAndPicturesStackSpringsBodyWheels) {
    auto record = catalogue->cars[PLAIN_WHEELS]->clone();
    Sprite shelf;
    record->body = shelf.add<game::CarBody>(*record, assets, nullptr);
    Car car(record, services());
    EXPECT_EQ(car.carBodySprite, record->body.get());
    // The car takes the lent picture off the shelf, so the shelf no longer shows or holds it.
    EXPECT_EQ(shelf.numChildren(), 0);
    EXPECT_EQ(*car.carbody->userData().get<DisplayObject*>("sprite"), car.carBodySprite);

    Sprite layer;
    // Adding, removing and adding again must not leave pictures behind or double them: the layer
    // ends with five.
    car.setDisplay(&layer);
    car.setDisplay(nullptr);
    EXPECT_EQ(layer.numChildren(), 0);
    car.setDisplay(&layer);
    // A higher index is drawn later and so on top: two springs at the back, then the body, then
    // the front and the rear wheel.
    ASSERT_EQ(layer.numChildren(), 5);
    EXPECT_EQ(layer.getChildAt(2), car.carBodySprite);
    EXPECT_EQ(layer.getChildAt(3), car.frontWheelGr);
    EXPECT_EQ(layer.getChildAt(4), car.rearWheelGr);

    // The springs follow the wheel pictures and the body's turn.
    car.carbody->setRotation(0.25);
    // No space steps here, so the picture is moved by hand and the body's "update" callback is
    // called directly. Child 0 is the front spring: it takes x from the front wheel picture and
    // its turn from the body.
    car.frontWheelGr->setPosition(40, 12);
    (*car.carbody->userData().get<std::function<void()>>("update"))();
    EXPECT_FLOAT_EQ(layer.getChildAt(0)->x(), 40);
    EXPECT_FLOAT_EQ(layer.getChildAt(0)->rotation(), 0.25f);
}

TEST_F(CarTest, TheRecordHoldsEachItemOnTheBodyOnceAndTheLentBodyKeepsThem) {
    auto car = makeCar();
    // A reference to the holder inside the body picture; the children added to it below are the
    // items on the car.
    Sprite& holder = *car->carBodySprite->itemsHolder;
    auto* rocket = holder.addChild(game::ItemFactory::create("Rocket1", assets));
    holder.add<Sprite>();  // not an item
    auto* pipe = holder.addChild(game::ItemFactory::create("PipeRusty", assets));
    // Calls updatedata first on each use, so every comparison sees the list rebuilt from the
    // holder as it is at that moment.
    auto recorded = [&] {
        car->updatedata();
        std::vector<std::pair<std::string, game::Item*>> items;
        for (const game::ItemData& data : car->data->items.value())
            items.emplace_back(data.type, data.item.get());
        return items;
    };
    using Recorded = std::vector<std::pair<std::string, game::Item*>>;
    // The record keeps the item's own type string, not the name given to the factory: Rocket1 is
    // recorded as item_raketa1. The plain sprite between the two is skipped.
    EXPECT_EQ(recorded(), (Recorded{{"item_raketa1", rocket}, {"item_kaminas_rudas", pipe}}));
    // The list follows the child order, so the rocket moved to the end is recorded after the pipe,
    // and still only once.
    holder.setChildIndex(rocket, holder.numChildren() - 1);  // plugged again elsewhere
    EXPECT_EQ(recorded(), (Recorded{{"item_kaminas_rudas", pipe}, {"item_raketa1", rocket}}));
    holder.removeChild(pipe);  // fell off the car
    EXPECT_EQ(recorded(), (Recorded{{"item_raketa1", rocket}}));

    // The shelf lends the decorated body picture back with the record: the items ride on it.
    game::CarBody* body = car->carBodySprite;
    // With the body set in the record, renew has to take this same picture again and leave the
    // children of its holder alone, or the rocket would be lost.
    car->data->body = body;
    car->renew(car->data);
    EXPECT_EQ(car->carBodySprite, body);
    EXPECT_EQ(rocket->parent(), body->itemsHolder);
    EXPECT_EQ(recorded(), (Recorded{{"item_raketa1", rocket}}));
}

TEST_F(CarTest, PositionStopsTheCarAndCallbackTypesAreAddedOnce) {
    World world;
    auto car = makeCar();
    car->setScale(LEVEL_SCALE);
    car->setSpace(&world.space);
    // Ten steps under gravity give the parts a speed, so the zeros checked below come from
    // setPosition and not from a car that never moved.
    for (int i = 0; i < 10; ++i) world.step();
    car->carbody->setAngularVelocity(3);
    // The wheels go to the same point as the body, not to their places under it. The joints pull
    // the parts into place again when the space steps.
    car->setPosition({500, 200});
    for (const auto& body : car->compound->bodies()) {
        EXPECT_EQ(body->position(), (Vec2{500, 200}));
        EXPECT_EQ(body->velocity(), (Vec2{}));
        EXPECT_EQ(body->angularVelocity(), 0);
        EXPECT_EQ(body->rotation(), 0);
    }
    EXPECT_EQ(car->position(), (Vec2{500, 200}));

    const CbType carType = CbType::make(), wheelType = CbType::make(), allType = CbType::make(),
                 waterType = CbType::make();
    // The second round stands for the same car entering another scene. Types added twice would
    // make the counts below grow.
    for (int scene = 0; scene < 2; ++scene)
        car->setupCbTypes(carType, wheelType, allType, waterType);
    EXPECT_EQ(car->compound->cbTypes().size(), 1u);
    EXPECT_TRUE(car->compound->cbTypes().has(carType));
    for (const auto& wheel : {car->rearWheel, car->frontWheel}) {
        EXPECT_EQ(wheel->cbTypes().size(), 2u);
        EXPECT_TRUE(wheel->cbTypes().has(wheelType) && wheel->cbTypes().has(allType));
    }
    EXPECT_EQ(car->carbody->cbTypes().size(), 1u);
    EXPECT_TRUE(car->carbody->cbTypes().has(allType));
    EXPECT_EQ(car->waterType(), waterType);

    // Takes the body and both wheels out of the space; nothing else was added to it, so the count
    // falls to 0.
    car->clear();
    EXPECT_EQ(world.space.bodyCount(), 0u);
}

// Off any space the front wheel never turns, so the drive sees it stuck at every step.
TEST_F(CarTest, GasRaisesTheTargetsToTheirCapAtEveryFrameTime) {
    struct Case {
        double dt;
        double cap;
    };
    // The cap is 70 at the two shorter steps and 105, one and a half times as much, at 0.04 s.
    for (const Case& c : {Case{0.01, 70}, Case{1.0 / 60, 70}, Case{0.04, 105}}) {
        SCOPED_TRACE(c.dt);
        auto car = makeCar();
        car->setScale(LEVEL_SCALE);
        // The car asks the hood for the pedals, so a constant answer holds the gas down through
        // all updates.
        car->hood = [] { return Car::Pedals{.gazPressed = true}; };
        std::vector<std::string> flames;
        car->flamesTurn = [&](const std::string& state) { flames.push_back(state); };
        std::vector<double> sounds;
        car->engineSound = [&](double speed) { sounds.push_back(speed); };
        // The target rises by 1 in a step of 1/60 s and in proportion at others: 0.6 at 0.01 s,
        // 2.4 at 0.04 s.
        const double rise = c.dt * 60;
        // The steps until the target first reaches the cap: 70 / 0.6 gives 117 and 105 / 2.4 gives
        // 44. The small subtraction keeps a rounding error from turning an exact 70 into 71.
        const int steps = int(std::ceil(c.cap / rise - 1e-9));
        for (int i = 0; i < steps - 1; ++i) car->update(c.dt);
        EXPECT_LT(car->velFront(), c.cap);
        car->update(c.dt);
        EXPECT_GE(car->velFront(), c.cap);
        // The step that reaches the cap may overshoot by less than one rise, as 117 * 0.6 = 70.2
        // does. The next update brings the target back to the cap exactly.
        EXPECT_LT(car->velFront(), c.cap + rise);
        car->update(c.dt);
        EXPECT_DOUBLE_EQ(car->velFront(), c.cap);
        EXPECT_DOUBLE_EQ(car->velRear(), c.cap);
        EXPECT_GE(car->frontWheel->angularVelocity(), c.cap * 0.6);
        EXPECT_GE(car->rearWheel->angularVelocity(), c.cap * 0.6);
        // The stuck impulse grows by 300 per 1/60 s for as long as the wheel does not turn, with
        // the one extra update counted: 300 * 71 = 21300 at 1/60.
        EXPECT_NEAR(car->impuls(), 300 * rise * (steps + 1), 1e-6);
        // Power starts at 1 and rises by 20 a second: 45 updates of 0.04 s give 1 + 36 = 37, still
        // under the limit of 40.
        EXPECT_NEAR(car->power, std::min(40.0, 1 + 20 * c.dt * (steps + 1)), 1e-9);
        EXPECT_EQ(flames, std::vector<std::string>(steps + 1, "on"));
        ASSERT_EQ(sounds.size(), size_t(steps + 1));
        EXPECT_DOUBLE_EQ(sounds.back(), car->engineSpeed());
        // The speed is 0 although the wheels have a spin, because no space moves the body.
        EXPECT_DOUBLE_EQ(*car->carSpeed, 0);
    }
}

TEST_F(CarTest, StuckImpulseGrowsResetsOnATurnAndReverseWindsItDown) {
    auto car = makeCar();
    car->setScale(LEVEL_SCALE);
    Car::Pedals pedals{.gazPressed = true};
    // Captures the variable by reference, so assigning to pedals changes what the next update
    // sees.
    car->hood = [&] { return pedals; };
    for (int n = 1; n <= 5; ++n) {
        car->update(1.0 / 60);
        EXPECT_DOUBLE_EQ(car->impuls(), 300 * n);
    }
    pedals = {.backPressed = true};
    car->update(1.0 / 60);
    // Reverse takes 300 off the 1500 built up by five gas steps instead of clearing it.
    EXPECT_DOUBLE_EQ(car->impuls(), 1200);                            // still kicking forward
    // The drive judges a wheel stuck by how far its rotation moved since the last update, so the
    // test turns it by hand: 0.1 rad in 1/60 s.
    car->frontWheel->setRotation(car->frontWheel->rotation() - 0.1);  // turns at 6 rad/s
    car->update(1.0 / 60);
    EXPECT_DOUBLE_EQ(car->impuls(), 0);

    // Both pedals: gas wins.
    pedals = {.gazPressed = true, .backPressed = true};
    car->update(1.0 / 60);
    EXPECT_GT(car->velFront(), 0);

    // Released: the targets follow the rolling wheels and power falls to 5 and stays.
    pedals = {};
    // Starts high so that the fall is visible; the 61 updates that follow last about a second.
    car->power = 40;
    const double spin = car->frontWheel->angularVelocity();
    car->update(1.0 / 60);
    EXPECT_LT(car->frontWheel->angularVelocity(), spin);
    // Without a pedal the target is not kept: it takes the wheel's slowed spin.
    EXPECT_DOUBLE_EQ(car->velFront(), car->frontWheel->angularVelocity());
    for (int i = 0; i < 60; ++i) car->update(1.0 / 60);
    EXPECT_DOUBLE_EQ(car->power, 5);
}

TEST_F(CarTest, BrakeLocksTheRearWheelAndLeavesTheRestAsItWas) {
    auto car = makeCar();
    car->setScale(LEVEL_SCALE);
    car->hood = [] { return Car::Pedals{.gazPressed = true}; };
    int flameCalls = 0;
    car->flamesTurn = [&](const std::string&) { ++flameCalls; };
    // One gas step leaves a non-zero target and one flame call, the state that the brake must not
    // touch.
    car->update(1.0 / 60);
    const double target = car->velFront(), speed = *car->carSpeed;
    // The body now moves at 300 while the recorded speed is still the old one, so a braking step
    // that measured the speed again would change it and fail below.
    car->carbody->setVelocity({300, 0});
    car->rearWheel->setAngularVelocity(30);
    car->frontWheel->setAngularVelocity(30);

    car->breakOn = true;
    car->update(1.0 / 60);
    EXPECT_DOUBLE_EQ(car->power, 5);
    EXPECT_DOUBLE_EQ(car->rearWheel->angularVelocity(), 0);
    // Only the rear wheel is stopped dead; the front one just loses some of its spin.
    EXPECT_LT(car->frontWheel->angularVelocity(), 30);
    EXPECT_DOUBLE_EQ(car->velFront(), target);
    EXPECT_DOUBLE_EQ(*car->carSpeed, speed);
    // The gas is still held, yet the braking step makes no flame call.
    EXPECT_EQ(flameCalls, 1);
}

TEST_F(CarTest, JumpKicksByPedalAndLetsThroughWhatLiesDeepInTheFrontWheel) {
    struct Kick {
        Car::Pedals pedals;
        Vec2 velocity;
        double spin;
    };
    // In a jump the back pedal wins when both are held, the opposite of the drive, where gas wins.
    // The velocities are added to what the body has: {10, 20} with gas gives {210, -1480}.
    const Kick kicks[] = {
        {{.backPressed = true}, {-200, -1500}, 1},
        {{.gazPressed = true, .backPressed = true}, {-200, -1500}, 1},
        {{.gazPressed = true}, {200, -1500}, -10},
        {{}, {0, -1500}, -5},
    };
    for (const Kick& kick : kicks) {
        auto car = makeCar();
        car->hood = [&] { return kick.pedals; };
        car->carbody->setVelocity({10, 20});
        car->jump();
        expectNear(car->carbody->velocity(), Vec2{10, 20} + kick.velocity, "kick");
        EXPECT_DOUBLE_EQ(car->carbody->angularVelocity(), kick.spin);
    }

    Space space;  // no gravity: what overlaps stays where it was put
    auto car = makeCar();
    car->setScale(LEVEL_SCALE);
    car->setPosition({0, 0});
    car->setSpace(&space);
    // The parts start on one point after setPosition, so a second of steps lets the joints spread
    // them before the wheel positions are read.
    for (int i = 0; i < 60; ++i) space.step(1.0 / 60, 20, 20);
    const Vec2 front = car->frontWheel->position(), rear = car->rearWheel->position();
    const double r = car->frontWheel->shapes()[0]->radius();
    // Makes a box 30 wide and 8 high from its left edge and its middle height; the body's origin
    // lies in the centre, 15 further right.
    auto box = [&](BodyType type, double left, double y) {
        auto body = Body::create(type, {left + 15, y});
        body->addShape(Shape::rect(-15, -4, 30, 8));
        space.addBody(body);
        return body;
    };
    // Each box reaches 6 units into a wheel of radius 24: this one from the right of the front
    // wheel, the static one from its left, and the last into the rear wheel from the left.
    auto deep = box(BodyType::Dynamic, front.x + r - 6, front.y);
    auto fixed = box(BodyType::Static, front.x - r - 30 + 6, front.y);
    auto rearOnly = box(BodyType::Dynamic, rear.x - r - 30 + 6, rear.y);
    space.step(1e-4, 20, 20);  // finds the contacts and hardly moves anything
    // A negative distance is an overlap. These checks make sure that the boxes are still deep
    // inside when the jump looks at them.
    ASSERT_LT(engine::physics::signedDistance(*car->frontWheel, *deep), -3);
    ASSERT_LT(engine::physics::signedDistance(*car->rearWheel, *rearOnly), -3);

    car->jump();
    // Only the movable box in the front wheel leaves the space. The static one stays because of
    // its type, the last one because it touches the rear wheel.
    EXPECT_EQ(deep->space(), nullptr);
    EXPECT_EQ(fixed->space(), &space);
    EXPECT_EQ(rearOnly->space(), &space);
    // The box is out for 200 ms of the timers' clock: still gone at 190, back at 200. The space is
    // not stepped meanwhile.
    advanceClock(190);
    EXPECT_EQ(deep->space(), nullptr);
    advanceClock(10);
    EXPECT_EQ(deep->space(), &space);
}

TEST_F(CarTest, StartShakeBumpsTenTimesHardThenTenTimesSofter) {
    auto car = makeCar();
    car->setScale(LEVEL_SCALE);
    car->startVibro();
    std::vector<std::pair<int64_t, double>> bumps;  // ms after the call, impulse
    double vy = 0;
    // Samples every 10 ms, which divides the 130 ms between bumps, so each bump is seen at its
    // exact time and no two fall into one sample.
    for (int64_t t = 0; t <= 3000; t += 10) {
        // An advance of 0 at the start lets a call that is due at once run, so the first bump is
        // recorded at 0 and not at 10.
        advanceClock(t == 0 ? 0 : 10);
        const double now = car->carbody->velocity().y;
        // Without a space only the bumps change the velocity, so the change times the mass gives
        // the impulse back. The old value comes first because a bump is upwards, towards negative
        // y: 2000 on a mass of 21 changes it by about -95.2.
        if (now != vy) bumps.push_back({t, (vy - now) * car->carbody->mass()});
        vy = now;
    }
    ASSERT_EQ(bumps.size(), 20u);
    for (size_t i = 0; i < 20; ++i) {
        const bool hard = i < 10;
        // Both rounds use a spacing of 130 ms and the second starts at 1500: bump 9 comes at 1170,
        // bump 10 at 1500 and bump 19 at 1500 + 1170 = 2670.
        EXPECT_EQ(bumps[i].first, (hard ? 0 : 1500) + 130 * int64_t(i % 10)) << i;
        EXPECT_NEAR(bumps[i].second, hard ? 2000 : 1500, 1e-6) << i;
    }
    EXPECT_EQ(bumps.back().first, 2670);
    EXPECT_EQ(Time::pending(), 0u);
}

TEST_F(CarTest, ShakeDueAfterTheCarIsGoneRunsOutWithoutIt) {
    auto car = makeCar();
    car->startVibro();
    advanceClock(10);
    // The remaining bumps are still waiting when the car goes. They must come due without touching
    // it and leave nothing pending.
    car.reset();
    advanceClock(3000);
    EXPECT_EQ(Time::pending(), 0u);
}

// The car on the level's physics: flat slabs as terrain blocks from 0 on.
class CarOnGround : public CarTest {
protected:
    void SetUp() override {
        // The base comes first: build needs the physics shapes and the catalogue that it sets up.
        CarTest::SetUp();
        build();
    }
    void TearDown() override {
        // The car goes while its space still exists, and before the base resets the shape library.
        car.reset();
        CarTest::TearDown();
    }
    void build(int slabs = 3) {
        // A test may call build again for a fresh start. The old car must go before its world is
        // replaced, as its bodies are in that world's space.
        car.reset();
        world = std::make_unique<World>();
        for (int k = 0; k < slabs; ++k) {
            auto slab = PhysicsData::createBody("ground4");
            slab->setType(BodyType::Static);
            // The slabs are placed 1024 apart, at 0, 1024 and 2048 for three of them, so the
            // number of slabs sets the length of the road.
            slab->setPosition({k * 1024.0, 400});
            world->space.addBody(slab);
        }
        car = makeCar();
        car->setScale(LEVEL_SCALE);
        car->setPosition({-380, 430});
        car->setSpace(&world->space);
        // Released again, so that pedals held in an earlier case do not drive the new car.
        pedals = {};
        car->hood = [this] { return pedals; };
    }
    // Steps the world and the car for `seconds`; the largest tilt of the body on the way.
    double run(double seconds) {
        double worst = 0;
        // Rounds to whole steps of 1/60 s: 0.5 s gives 30, 1.0 / 60 gives one, and 0 gives none
        // and returns a tilt of 0.
        for (int i = 0; i < int(std::lround(seconds * 60)); ++i) {
            // The world steps first, so the car's update sees the wheel turn of this step and sets
            // the spin for the next one.
            world->step();
            car->update(1.0 / 60);
            worst = std::max(worst, std::abs(tilt(*car->carbody)));
        }
        return worst;
    }

    // Declared before the car, so it is destroyed after it even without TearDown.
    std::unique_ptr<World> world;
    std::unique_ptr<Car> car;
    Car::Pedals pedals;
};

TEST_F(CarOnGround, GasDrivesTwoThousandPixelsUpright) {
    run(1.5);  // settles on its springs
    const double startX = car->position().x;
    pedals.gazPressed = true;
    double worst = 0;
    // Drives in half-second pieces and stops at 2000 pixels, or after 20 pieces, which is 10 s, so
    // a car that is stuck fails instead of looping on.
    for (int i = 0; i < 20 && car->position().x - startX < 2000; ++i)
        worst = std::max(worst, run(0.5));
    EXPECT_GE(car->position().x - startX, 2000);
    // 0.6 rad is about 34 degrees, well short of tipping over.
    EXPECT_LT(worst, 0.6);
    EXPECT_LT(car->position().y, 540);  // on the slabs, not through them
}

// Gas held through the flight and the landing is the hard case: the jump's spin and the landing
// wheel's grip both turn the nose up.
TEST_F(CarOnGround, JumpLeavesTheGroundAndLandsUpright) {
    struct Case {
        const char* name;
        Car::Pedals held;
        double gasBefore;
    };
    const Case cases[] = {
        {"standing", {}, 0},
        {"driving", {.gazPressed = true}, 0.5},
        {"driving faster", {.gazPressed = true}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Five slabs instead of three, as the driving cases go on with the gas held through the
        // flight. A new world also keeps one case from affecting the next.
        build(5);
        run(1.5);
        // The height at rest, measured before any gas, is the base for both the jump height and
        // the landing.
        const double groundY = car->position().y;
        pedals = c.held;
        run(c.gasBefore);
        car->jump();
        double highest = car->position().y, worst = 0;
        // 150 single steps are 2.5 s. One step at a time lets the highest point be caught and not
        // just the ends of longer runs.
        for (int i = 0; i < 150; ++i) {
            worst = std::max(worst, run(1.0 / 60));
            // Up is towards smaller y, so the highest point is the minimum.
            highest = std::min(highest, car->position().y);
        }
        EXPECT_LT(highest, groundY - 150);
        // In the air and on landing the car may lean up to 1.3 rad, about 74 degrees, still less
        // than a quarter turn.
        EXPECT_LT(worst, 1.3);
        // The pedals are released for two seconds, so the last checks see a car at rest: nearly
        // level and within 5 pixels of its first height.
        pedals = {};
        run(2);
        EXPECT_LT(std::abs(tilt(*car->carbody)), 0.1);
        EXPECT_NEAR(car->position().y, groundY, 5);
        EXPECT_LT(car->position().x, 4500);  // still on the slabs
    }
}
