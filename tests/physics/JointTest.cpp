/*
 * Checks pivot and line joints between two bodies or between a body and the world, where a null
 * body stands for the world. Each test places bodies, links them with a joint given by one anchor
 * per body, runs the space and compares where the bodies end up. Soft pivots are tested as springs
 * by frequency and damping, stiff ones as pins. The last test moves a whole compound, joint
 * included, from one space to another.
 */
#include <gtest/gtest.h>

#include "World.h"
#include "engine/physics/Compound.h"
#include "engine/physics/LineJoint.h"
#include "engine/physics/PivotJoint.h"

namespace engine::physics::test {
namespace {

// No gravity and no damping, so the weight released 100 from its anchor swings around x = 0.
TEST(JointTest, SoftPivotOscillatesAtItsFrequency) {
    Space space;
    auto weight = ball(space, {100.0, 0.0}, 10.0);
    auto spring = PivotJoint::create(nullptr, weight, {0.0, 0.0}, {0.0, 0.0});
    spring->setSoft(3.0, 0.0);
    space.addJoint(spring);
    int crossings = 0;
    double previous = weight->position().x;
    const int steps = 180;  // three seconds
    for (int i = 0; i < steps; ++i) {
        ASSERT_TRUE(space.step(kDt, 20, 20));
        const double x = weight->position().x;
        // A change of sign between two steps counts as one crossing, so the weight has to be
        // sampled after each step.
        if ((x < 0.0) != (previous < 0.0)) ++crossings;
        previous = x;
    }
    // Two zero crossings per period: about 18 in three seconds at 3 Hz.
    EXPECT_NEAR(crossings / 2.0 / 3.0, 3.0, 0.35);
}

TEST(JointTest, SoftPivotDampingSettlesTheSpring) {
    Space space(kGravity);
    auto weight = ball(space, {0.0, 0.0}, 10.0);
    auto spring = PivotJoint::create(nullptr, weight, {0.0, 0.0}, {0.0, 0.0});
    spring->setSoft(3.0, 1.0);
    space.addJoint(spring);
    run(space, 4.0);
    EXPECT_LT(weight->velocity().length(), 1.0);
    // A spring, not a pin: gravity stretches it by g / (2 pi f)^2.
    EXPECT_NEAR(weight->position().y, 2500.0 / std::pow(2.0 * 3.14159265 * 3.0, 2), 1.0);
}

TEST(JointTest, StiffPivotPinsBodyToWorld) {
    Space space(kGravity);
    // Without drag the stick would keep swinging like a pendulum and not be at rest after four
    // seconds.
    space.setWorldAngularDrag(5.0);
    auto stick = box(space, {-70.0, 0.0}, 140.0, 18.0);
    // The stick's right end, 70 from its centre, starts exactly at the world origin, so the joint
    // has nothing to correct at the start.
    space.addJoint(PivotJoint::create(stick, nullptr, {70.0, 0.0}, {0.0, 0.0}));
    run(space, 4.0);
    const Vec2 end = stick->localPointToWorld({70.0, 0.0});
    EXPECT_NEAR(end.length(), 0.0, 0.5);
    EXPECT_NEAR(stick->position().y, 70.0, 1.0);  // it swung down and hangs from its pin
}

TEST(JointTest, LineJointStopsAtItsLimits) {
    Space space(kGravity);
    auto wheel = ball(space, {0.0, 0.0}, 10.0);
    // The axis (0, 20) gives only a direction: the limits are distances in world units, so the
    // wheel stops at y = 10 and not at 20 * 10.
    space.addJoint(
        LineJoint::create(nullptr, wheel, {0.0, 0.0}, {0.0, 0.0}, {0.0, 20.0}, -1.0, 10.0));
    run(space, 1.0);
    EXPECT_NEAR(wheel->position().y, 10.0, 0.5);
    EXPECT_NEAR(wheel->position().x, 0.0, 0.5);
    // Pushed the other way, and sideways, it stops at the other limit and stays on its line.
    space.setGravity({1000.0, -2500.0});
    run(space, 1.0);
    EXPECT_NEAR(wheel->position().y, -1.0, 0.5);
    EXPECT_NEAR(wheel->position().x, 0.0, 0.5);
}

TEST(JointTest, JoinedBodiesDoNotCollide) {
    Space space;
    auto a = box(space, {0.0, 0.0}, 40.0, 40.0);
    auto b = box(space, {10.0, 0.0}, 40.0, 40.0);
    // Both anchors meet at (5, 0), so the joint is content with centres 10 apart. The boxes
    // overlap by 30, and a collision between them would push them away from that distance.
    space.addJoint(PivotJoint::create(a, b, {5.0, 0.0}, {-5.0, 0.0}));
    run(space, 0.5);
    EXPECT_NEAR((b->position() - a->position()).length(), 10.0, 0.5);
}

TEST(JointTest, JointsMoveWithTheirCompoundBetweenSpaces) {
    Space garage(kGravity), level(kGravity);
    auto compound = Compound::create();
    auto body = Body::create(BodyType::Dynamic, {0.0, 0.0});
    body->addShape(Shape::circle(10.0));
    auto wheel = Body::create(BodyType::Dynamic, {0.0, 50.0});
    wheel->addShape(Shape::circle(10.0));
    auto spring = PivotJoint::create(body, wheel, {0.0, 50.0}, {0.0, 0.0});
    spring->setSoft(3.0, 0.5);
    ASSERT_TRUE(compound->addBody(body));
    ASSERT_TRUE(compound->addBody(wheel));
    ASSERT_TRUE(compound->addJoint(spring));
    garage.addCompound(compound);
    // Adding to the second space takes the compound out of the first, with no removal call in
    // between.
    level.addCompound(compound);
    EXPECT_EQ(garage.bodyCount(), 0u);
    EXPECT_EQ(level.bodyCount(), 2u);
    EXPECT_EQ(spring->space(), &level);
    // With gravity off the spring has no load, so the wheel pulled from 50 to 80 must return to
    // 50.
    body->setGravMassScale(0.0);
    wheel->setGravMassScale(0.0);
    wheel->setPosition({0.0, 80.0});
    run(level, 3.0);
    EXPECT_NEAR((wheel->position() - body->position()).length(), 50.0, 2.0);
}

}  // namespace
}  // namespace engine::physics::test
