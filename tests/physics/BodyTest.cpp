/*
 * Checks a single rigid body: how it comes to rest, how mass, centre and inertia follow from its
 * shapes, how its placement maps local points to the world, and what a copy keeps. Some tests put
 * bodies in a Space and run it for a few seconds; the others change a lone Body and read back what
 * the change implies. The y axis points down, so a falling body gains y. Each test builds its own
 * bodies.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "World.h"

namespace engine::physics::test {
namespace {

TEST(BodyTest, BoxComesToRestOnStaticSlab) {
    Space space(kGravity);
    slab(space, 300.0);
    auto crate = box(space, {0.0, 100.0}, 40.0, 40.0);
    run(space, 3.0);
    // The slab's top is at y = 300 and the crate is 40 high, so its centre rests at 300 - 20 =
    // 280.
    EXPECT_NEAR(crate->position().y, 280.0, 1.0);
    EXPECT_NEAR(crate->velocity().length(), 0.0, 1.0);
    EXPECT_NEAR(crate->rotation(), 0.0, 1e-3);
}

TEST(BodyTest, ZeroGravMassFloatsStill) {
    Space space(kGravity);
    auto balloon = ball(space, {10.0, 20.0}, 30.0);
    balloon->setGravMassScale(0.0);
    run(space, 2.0);
    // Gravity is on in this space, so the tight tolerance shows that a scale of 0 removes its pull
    // entirely rather than weakening it.
    EXPECT_NEAR(balloon->position().x, 10.0, 1e-9);
    EXPECT_NEAR(balloon->position().y, 20.0, 1e-9);
}

TEST(BodyTest, MassComesFromDensityAndArea) {
    auto body = Body::create();
    Material dense;
    dense.density = 4.0;
    body->addShape(Shape::rect(0.0, 0.0, 100.0, 50.0, dense));
    // Mass is density times area over 1000: 4 * 100 * 50 / 1000 = 20. The rectangle starts at the
    // body's origin, so its centre is at half its size and not at (0, 0).
    EXPECT_DOUBLE_EQ(body->mass(), 4.0 * 5000.0 / 1000.0);
    EXPECT_NEAR(body->localCentreOfMass().x, 50.0, 1e-9);
    EXPECT_NEAR(body->localCentreOfMass().y, 25.0, 1e-9);
}

TEST(BodyTest, FixedMassKeepsCentreAndScalesInertia) {
    auto body = Body::create();
    body->addShape(Shape::rect(0.0, 0.0, 100.0, 20.0));
    body->addShape(Shape::circle(10.0, {100.0, 10.0}));
    const double inertiaPerMass = body->inertia() / body->mass();
    const Vec2 centre = body->localCentreOfMass();
    // A fixed mass replaces the one computed from the shapes. Inertia has to follow in proportion,
    // or the body would spin as if it still had its old mass.
    body->setMass(21.0);
    EXPECT_DOUBLE_EQ(body->mass(), 21.0);
    EXPECT_NEAR(body->inertia() / body->mass(), inertiaPerMass, 1e-9);
    EXPECT_NEAR((body->localCentreOfMass() - centre).length(), 0.0, 1e-9);
    // Scaling the shapes moves the centre but never the fixed mass.
    for (const auto& shape : body->shapes()) shape->scale(0.3, 0.3);
    EXPECT_DOUBLE_EQ(body->mass(), 21.0);
    // Shapes scale about the body's origin. Both shrink by the same factor, so their share of the
    // area stays the same and the common centre simply moves to 0.3 of its old offset.
    EXPECT_NEAR(body->localCentreOfMass().x, centre.x * 0.3, 1e-9);
    // An inertia scale stays through later changes of the mass and the shapes.
    const double inertia = body->inertia();
    body->setInertiaScale(0.5);
    EXPECT_NEAR(body->inertia(), inertia * 0.5, 1e-9);
    body->setMass(42.0);
    EXPECT_NEAR(body->inertia(), inertia, 1e-9);  // twice the mass, half the share
    EXPECT_THROW(body->setInertiaScale(0.0), std::invalid_argument);
}

TEST(BodyTest, LockedRotationDoesNotTurn) {
    Space space(kGravity);
    slab(space, 300.0);
    auto tilted = box(space, {0.0, 200.0}, 60.0, 20.0);
    // Landing tilted puts the first contact off-centre, which would normally turn the box. The
    // exact comparison below allows no rotation at all.
    tilted->setRotation(0.4);
    tilted->setAllowRotation(false);
    run(space, 2.0);
    EXPECT_DOUBLE_EQ(tilted->rotation(), 0.4);
}

TEST(BodyTest, LocalWorldConversionFollowsPlacement) {
    auto body = Body::create(BodyType::Dynamic, {100.0, 50.0});
    body->setRotation(std::numbers::pi / 2);  // clockwise on screen: x axis points down
    // A quarter turn takes (10, 0) to (0, 10); adding the body's position (100, 50) gives (100,
    // 60).
    const Vec2 world = body->localPointToWorld({10.0, 0.0});
    EXPECT_NEAR(world.x, 100.0, 1e-9);
    EXPECT_NEAR(world.y, 60.0, 1e-9);
    const Vec2 back = body->worldPointToLocal(world);
    EXPECT_NEAR(back.x, 10.0, 1e-9);
    EXPECT_NEAR(back.y, 0.0, 1e-9);
}

TEST(BodyTest, BoundsCoverAllShapesInWorld) {
    auto body = Body::create(BodyType::Dynamic, {10.0, 20.0});
    body->addShape(Shape::rect(0.0, 0.0, 30.0, 10.0));
    body->addShape(Shape::circle(5.0, {-5.0, 0.0}));
    const Aabb box = body->bounds();
    // In the world the rectangle covers x 10 to 40 and y 20 to 30, the circle around (5, 20)
    // covers x 0 to 10 and y 15 to 25. Their union is x 0 to 40 and y 15 to 30.
    EXPECT_DOUBLE_EQ(box.x, 0.0);
    EXPECT_DOUBLE_EQ(box.y, 15.0);
    EXPECT_DOUBLE_EQ(box.right(), 40.0);
    EXPECT_DOUBLE_EQ(box.bottom(), 30.0);
}

TEST(BodyTest, CopyOwnsItsShapesAndLeavesTheOriginal) {
    auto original = Body::create(BodyType::Dynamic, {5.0, 6.0});
    original->addShape(Shape::rect(0.0, 18.0, 147.0, 18.0, Material::steel()));
    original->shapes()[0]->setSensorEnabled(true);
    original->userData().set("name", std::string("stick"));
    auto twin = original->copy();
    // Scaling both axes by 2 multiplies the area by 4, but only for the twin; a shape shared by
    // both bodies would change the original too.
    twin->shapes()[0]->scale(2.0, 2.0);
    twin->setPosition({0.0, 0.0});
    EXPECT_NEAR(original->shapes()[0]->area(), 147.0 * 18.0, 1e-9);
    EXPECT_NEAR(twin->shapes()[0]->area(), 4.0 * 147.0 * 18.0, 1e-9);
    EXPECT_TRUE(twin->shapes()[0]->sensorEnabled());
    EXPECT_DOUBLE_EQ(twin->shapes()[0]->material().density, Material::steel().density);
    // Shapes, their sensor flag and material come along in a copy, user data does not.
    EXPECT_FALSE(twin->userData().has("name"));
    EXPECT_EQ(original->position(), (Vec2{5.0, 6.0}));
}

TEST(BodyTest, OwnerComesBackOnlyAsItsOwnTypeAndNotOnACopy) {
    struct Car {};
    struct Item {};
    Car car;
    auto body = Body::create();
    EXPECT_EQ(body->owner<Car>(), nullptr);
    body->setOwner(&car);
    EXPECT_EQ(body->owner<Car>(), &car);
    // Asking for another type gives null instead of a pointer cast to the wrong type.
    EXPECT_EQ(body->owner<Item>(), nullptr);
    // A copy is a new body: whoever makes it claims it.
    EXPECT_EQ(body->copy()->owner<Car>(), nullptr);
    body->setOwner<Car>(nullptr);
    EXPECT_EQ(body->owner<Car>(), nullptr);
}

TEST(BodyTest, ImpulsesChangeMotionByInverseMass) {
    auto body = Body::create();
    body->addShape(Shape::circle(10.0));
    const double mass = body->mass();
    // Without a point the impulse acts on the centre of mass: velocity changes by 3 * mass / mass
    // = 3 and no spin arises.
    body->applyImpulse({mass * 3.0, 0.0});
    EXPECT_NEAR(body->velocity().x, 3.0, 1e-9);
    EXPECT_NEAR(body->angularVelocity(), 0.0, 1e-9);
    body->applyAngularImpulse(body->inertia() * 2.0);
    EXPECT_NEAR(body->angularVelocity(), 2.0, 1e-9);
    // Off-centre: the impulse also spins the body (clockwise on screen for a push down on the
    // right).
    body->applyImpulse({0.0, mass}, body->localPointToWorld({10.0, 0.0}));
    // The push acts 10 to the right of the centre, so it adds to the spin of 2 already there.
    EXPECT_GT(body->angularVelocity(), 2.0);
}

TEST(BodyTest, NonFiniteInputIsRejected) {
    auto body = Body::create();
    EXPECT_THROW(body->setPosition({NAN, 0.0}), std::invalid_argument);
    EXPECT_THROW(body->setMass(0.0), std::invalid_argument);
    EXPECT_THROW(body->applyImpulse({INFINITY, 0.0}), std::invalid_argument);
    // The rejected call must leave the old position in place, not a half-written one.
    EXPECT_TRUE(body->position().finite());
}

}  // namespace
}  // namespace engine::physics::test
