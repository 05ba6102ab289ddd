/*
 * Checks the questions a space or a pair of bodies can answer: which bodies overlap a box, which
 * are linked through contacts, and how far apart two bodies are. Box and distance queries work
 * from the current placement and need no step. The contact query needs the space to have run
 * first, since contacts arise in a step.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "World.h"
#include "engine/physics/Distance.h"

namespace engine::physics::test {
namespace {

// Compares pointers, so it looks for this very body and not for an equal one.
bool holds(const std::vector<std::shared_ptr<Body>>& list, const std::shared_ptr<Body>& body) {
    return std::find(list.begin(), list.end(), body) != list.end();
}

TEST(QueryTest, BodiesInAabbAreThoseWhoseBoundsOverlap) {
    Space space;
    auto left = box(space, {-300.0, 0.0}, 40.0, 40.0);
    auto middle = box(space, {0.0, 0.0}, 40.0, 40.0);
    auto right = ball(space, {300.0, 0.0}, 20.0);
    // The box covers x -50 to 290. The right ball has its centre outside at 300, but its bounds
    // start at 280, and that overlap is enough.
    auto found = space.bodiesInAabb({-50.0, -500.0, 340.0, 1000.0});
    EXPECT_EQ(found.size(), 2u);
    EXPECT_TRUE(holds(found, middle));
    EXPECT_TRUE(holds(found, right));
    // Moving a body is seen at once, before any step.
    left->setPosition({0.0, 100.0});
    EXPECT_EQ(space.bodiesInAabb({-50.0, -500.0, 340.0, 1000.0}).size(), 3u);
}

TEST(QueryTest, InteractingBodiesReachTheGivenDepth) {
    Space space(kGravity);
    auto floor = slab(space, 300.0);
    auto bottom = box(space, {0.0, 280.0}, 40.0, 40.0);
    auto middle = box(space, {0.0, 240.0}, 40.0, 40.0);
    auto top = box(space, {0.0, 200.0}, 40.0, 40.0);
    auto aside = box(space, {400.0, 280.0}, 40.0, 40.0);
    // The stack has to be stepped before its contacts exist.
    run(space, 0.5);
    struct Case {
        int depth;
        std::vector<std::shared_ptr<Body>> expected;
    };
    // Depth counts contacts walked from the top box: middle 1, bottom 2, floor 3, and aside 4
    // because it touches only the floor. A depth of 10 goes beyond the chain and simply returns
    // all of it.
    for (const Case& c :
         {Case{1, {middle}}, Case{2, {middle, bottom}}, Case{3, {middle, bottom, floor}},
          Case{10, {middle, bottom, floor, aside}}}) {
        auto found = space.interactingBodies(*top, InteractionType::Collision, c.depth);
        EXPECT_EQ(found.size(), c.expected.size()) << "depth " << c.depth;
        for (const auto& body : c.expected) EXPECT_TRUE(holds(found, body)) << "depth " << c.depth;
        // The starting body is left out, although the walk could come back to it through its
        // neighbours.
        EXPECT_FALSE(holds(found, top));
    }
    EXPECT_TRUE(space.interactingBodies(*top, InteractionType::Sensor, 10).empty());
}

TEST(QueryTest, SignedDistanceIsNegativeWhenOverlapping) {
    struct Case {
        Vec2 ballAt;
        double expected;
    };
    // A box from (-20, -20) to (20, 20) and a ball of radius 10.
    for (const Case& c : {Case{{50.0, 0.0}, 20.0}, Case{{25.0, 0.0}, -5.0},
                          Case{{40.0, 40.0}, 18.2843}, Case{{0.0, 28.0}, -2.0}}) {
        Space space;
        auto square = box(space, {0.0, 0.0}, 40.0, 40.0);
        auto round = ball(space, c.ballAt, 10.0);
        EXPECT_NEAR(signedDistance(*square, *round), c.expected, 1e-3);
        EXPECT_NEAR(signedDistance(*round, *square), c.expected, 1e-3);
    }
}

TEST(QueryTest, SignedDistanceBetweenPolygonsAndCircles) {
    Space space;
    auto a = box(space, {0.0, 0.0}, 40.0, 40.0);
    auto b = box(space, {0.0, 70.0}, 40.0, 40.0);
    // Centres 70 apart minus two half heights of 20 leave 30; at 35 apart the boxes overlap by 5.
    EXPECT_NEAR(signedDistance(*a, *b), 30.0, 1e-6);
    b->setPosition({0.0, 35.0});
    EXPECT_NEAR(signedDistance(*a, *b), -5.0, 1e-6);
    auto c = ball(space, {100.0, 0.0}, 10.0);
    auto d = ball(space, {100.0, 15.0}, 10.0);
    // Centres 15 apart minus two radii of 10 give -5.
    EXPECT_NEAR(signedDistance(*c, *d), -5.0, 1e-6);
}

}  // namespace
}  // namespace engine::physics::test
