/*
 * Checks the space as a whole: who belongs to it, which pairs collide, how materials mix, and how
 * step() treats bad input. Membership tests add, move and remove bodies and compounds and read the
 * result from both sides, the space's count and the body's space(). The physical tests run a small
 * scene and compare the outcome with a value worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "World.h"
#include "engine/physics/Compound.h"
#include "engine/physics/Listener.h"
#include "engine/physics/PivotJoint.h"

namespace engine::physics::test {
namespace {

TEST(SpaceTest, BodyMovesBetweenSpaces) {
    Space garage(kGravity), level(kGravity);
    auto body = box(garage, {0.0, 0.0}, 20.0, 20.0);
    // Adding to another space also removes the body from its old one, so it is never stepped by
    // both.
    EXPECT_TRUE(level.addBody(body));
    EXPECT_EQ(garage.bodyCount(), 0u);
    EXPECT_EQ(level.bodyCount(), 1u);
    EXPECT_EQ(body->space(), &level);
    run(garage, 0.1);
    EXPECT_DOUBLE_EQ(body->position().y, 0.0);
    run(level, 0.1);
    EXPECT_GT(body->position().y, 0.0);
}

TEST(SpaceTest, CompoundMembersMoveOnlyWithTheirCompound) {
    Space space;
    auto compound = Compound::create();
    auto member = Body::create();
    member->addShape(Shape::circle(5.0));
    compound->addBody(member);
    // A member is refused on its own; it enters and leaves a space only through its compound.
    EXPECT_FALSE(space.addBody(member));
    space.addCompound(compound);
    EXPECT_EQ(member->space(), &space);
    EXPECT_FALSE(compound->addBody(Body::create()));  // members join outside a space
    // This call has no effect, because the body is still part of its compound.
    space.removeBody(member);
    EXPECT_EQ(member->space(), &space);
    space.removeCompound(compound);
    EXPECT_EQ(member->space(), nullptr);
}

TEST(SpaceTest, ClearEmptiesTheSpaceButKeepsListeners) {
    Space space(kGravity);
    const CbType a = CbType::make(), b = CbType::make();
    int begins = 0;
    space.addListener(Listener::interaction(CbEvent::Begin, InteractionType::Collision, a, b,
                                            [&](const InteractionCallback&) { ++begins; }));
    // Builds the same scene each time with the same two types, so the listener registered once can
    // match both fills.
    auto fill = [&] {
        slab(space, 300.0)->cbTypes().add(b);
        box(space, {0.0, 200.0}, 20.0, 20.0)->cbTypes().add(a);
        auto pinned = box(space, {100.0, 100.0}, 20.0, 20.0);
        // The anchor lies where the box already is, so it hangs there and never reaches the slab.
        space.addJoint(PivotJoint::create(pinned, nullptr, {}, {100.0, 100.0}));
    };
    fill();
    run(space, 1.0);
    space.clear();
    EXPECT_EQ(space.bodyCount(), 0u);
    fill();
    run(space, 1.0);
    // One landing per fill: the second shows that the listener outlived clear().
    EXPECT_EQ(begins, 2);
}

TEST(SpaceTest, RemovalsDuringIterationWaitForItsEnd) {
    Space space;
    for (int i = 0; i < 5; ++i) box(space, {i * 50.0, 0.0}, 10.0, 10.0);
    int visited = 0;
    space.forEachBody([&](const std::shared_ptr<Body>& body) {
        ++visited;
        // Removing while iterating must neither skip a body nor break the loop, so all five are
        // still visited.
        space.removeBody(body);
    });
    EXPECT_EQ(visited, 5);
    EXPECT_EQ(space.bodyCount(), 0u);
}

TEST(SpaceTest, IgnoringGroupMembersPassThroughEachOther) {
    for (bool ignore : {true, false}) {
        Space space;
        auto group = InteractionGroup::create(ignore);
        // The boxes overlap by 30. Without gravity only a collision can move them, so the gap
        // stays at exactly 10 when the group ignores its members.
        auto a = box(space, {0.0, 0.0}, 40.0, 40.0);
        auto b = box(space, {10.0, 0.0}, 40.0, 40.0);
        a->setGroup(group);
        b->setGroup(group);
        run(space, 0.5);
        const double gap = (b->position() - a->position()).length();
        if (ignore)
            EXPECT_NEAR(gap, 10.0, 1e-9);
        else
            EXPECT_GT(gap, 30.0);
    }
}

TEST(SpaceTest, FilterMasksDecideWhoCollides) {
    Space space(kGravity);
    auto floor = slab(space, 300.0);
    auto ghost = ball(space, {0.0, 200.0}, 10.0);
    // 0x2 and 0xFFFFFFFF share a bit, but 0x1 and 0x2 do not. Both filters have to agree, so one
    // mismatch is enough to let the ball through.
    ghost->shapes()[0]->setFilter({0x2, 0x2});
    floor->shapes()[0]->setFilter({0x1, 0xFFFFFFFF});
    run(space, 1.0);
    EXPECT_GT(ghost->position().y, 400.0);
}

TEST(SpaceTest, ElasticityMixesAsTheMean) {
    // Elasticity 1 on elasticity 0 bounces with 0.5, back to a quarter of the drop height.
    Space space(kGravity);
    Material rubber;
    rubber.elasticity = 1.0;
    slab(space, 300.0);
    auto bouncer = ball(space, {0.0, -100.0}, 10.0, rubber);
    double lowest = 0.0, peakAfter = 1e9;
    bool bounced = false;
    for (int i = 0; i < 360; ++i) {
        // A finer step than in the other tests, so the turning points are sampled closely enough
        // to compare heights.
        ASSERT_TRUE(space.step(1.0 / 240.0, 20, 20));
        if (bouncer->velocity().y < 0.0) bounced = true;
        // The flag is set first, so this keeps the last position before the ball turned upwards.
        if (!bounced) lowest = bouncer->position().y;
        if (bounced) peakAfter = std::min(peakAfter, bouncer->position().y);
    }
    ASSERT_TRUE(bounced);
    const double drop = 290.0 - -100.0;
    // The mean (1 + 0) / 2 = 0.5 halves the speed, and height goes with its square: 0.25 of the
    // 390 drop, about 97.
    EXPECT_NEAR((lowest - peakAfter) / drop, 0.25, 0.06);
}

TEST(SpaceTest, FrictionMixesAsTheRootOfTheProduct) {
    // Sideways gravity of half the downward pull: default on default (static sqrt(2 * 2) = 2)
    // holds, ice on default (static sqrt(0.05 * 2) = 0.32) slides.
    struct Case {
        Material material;
        bool slides;
    };
    for (const Case& c : {Case{Material{}, false}, Case{Material::ice(), true}}) {
        // Holding the block takes a friction of at least 1250 / 2500 = 0.5, which lies between
        // 0.32 and 2.
        Space space({1250.0, 2500.0});
        slab(space, 300.0);
        auto block = box(space, {0.0, 280.0}, 40.0, 40.0, c.material);
        // With rotation locked the block can only slide, so its x position depends on friction
        // alone.
        block->setAllowRotation(false);
        run(space, 1.0);
        if (c.slides)
            EXPECT_GT(block->position().x, 100.0);
        else
            EXPECT_NEAR(block->position().x, 0.0, 1.0);
    }
}

TEST(SpaceTest, AngularDragSlowsSpinning) {
    Space space;
    space.setWorldAngularDrag(5.0);
    auto wheel = ball(space, {}, 10.0);
    wheel->setAngularVelocity(10.0);
    run(space, 1.0);
    // Drag decays the spin exponentially: after one second at 5.0 it is 10 * exp(-5), about 0.067.
    EXPECT_NEAR(wheel->angularVelocity(), 10.0 * std::exp(-5.0), 0.01);
}

TEST(SpaceTest, BadStepIsReportedAndChangesNothing) {
    Space space(kGravity);
    auto body = box(space, {}, 10.0, 10.0);
    // Gravity is on, so any of these steps would move or spoil the body's position if it were
    // carried out. The failure comes back in the result and is not thrown.
    for (double dt : {0.0, -1.0, double(NAN), double(INFINITY)}) {
        StepResult result = space.step(dt);
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.error.empty());
    }
    EXPECT_DOUBLE_EQ(body->position().y, 0.0);
}

}  // namespace
}  // namespace engine::physics::test
