#include <gtest/gtest.h>

#include <numbers>

#include "World.h"

namespace engine::physics::test {
namespace {

// A static pool of water density 10 whose surface is y = 0, 400 deep and 2000 wide.
std::shared_ptr<Body> pool(Space& space) {
    auto water = Body::create(BodyType::Static, {0.0, 0.0});
    auto shape = Shape::rect(-1000.0, 0.0, 2000.0, 400.0);
    shape->setFluidEnabled(true);
    shape->setFluidProperties({10.0, 10.0});
    water->addShape(shape);
    space.addBody(water);
    return water;
}

Material withDensity(double density) {
    Material m;
    m.density = density;
    return m;
}

TEST(FluidTest, StoneSinksAndLightBoxFloats) {
    Space space(kGravity);
    pool(space);
    auto stone = box(space, {-300.0, 100.0}, 60.0, 60.0, withDensity(12.0));
    auto crate = box(space, {300.0, 100.0}, 60.0, 60.0, withDensity(5.0));
    run(space, 6.0);
    EXPECT_GT(stone->position().y, 250.0);
    EXPECT_GT(stone->velocity().y, 0.0);
    // Half its density: half of it under water, its centre at the surface.
    EXPECT_NEAR(crate->position().y, 0.0, 2.0);
}

TEST(FluidTest, HalfDensityCircleFloatsWithItsCentreAtTheSurface) {
    Space space(kGravity);
    pool(space);
    auto buoy = ball(space, {0.0, -50.0}, 40.0, withDensity(5.0));
    run(space, 6.0);
    EXPECT_NEAR(buoy->position().y, 0.0, 1.0);
    EXPECT_NEAR(buoy->velocity().length(), 0.0, 1.0);
}

TEST(FluidTest, QuarterDensityCircleFloatsHigh) {
    // Displacing a quarter of its area puts the centre 0.4040 r above the surface.
    Space space(kGravity);
    pool(space);
    auto buoy = ball(space, {0.0, 200.0}, 50.0, withDensity(2.5));
    run(space, 6.0);
    EXPECT_NEAR(buoy->position().y, -0.4040 * 50.0, 1.0);
}

TEST(FluidTest, FluidShapesDoNotCollide) {
    Space space(kGravity);
    pool(space);
    auto stone = ball(space, {0.0, -100.0}, 20.0, withDensity(12.0));
    run(space, 1.0);
    EXPECT_GT(stone->position().y, 20.0);
}

}  // namespace
}  // namespace engine::physics::test
