/*
 * Checks the geometry of polygons and circles: building, scaling, moving and attaching them to a
 * body. Shapes are changed in place, and a body that owns them must report matching mass and
 * bounds afterwards. Much of it concerns scaling, which has to be reversible because callers undo
 * one scale before applying the next.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "World.h"

namespace engine::physics::test {
namespace {

std::vector<Vec2> carOutline() {
    return {{143, -203}, {-155, -197}, {-244, -83}, {-277, 173}, {332, 171}, {335, 64}};
}

// Compares vertex by vertex, so the starting point and winding must match too. A failed size check
// returns from this helper before the loop could index past the shorter list.
void expectSameVertices(const std::vector<Vec2>& a, const std::vector<Vec2>& b, double tol) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_NEAR(a[i].x, b[i].x, tol);
        EXPECT_NEAR(a[i].y, b[i].y, tol);
    }
}

// Reversing the points flips the sign of the area formula, so a polygon has to settle on one
// winding for its area to stay positive.
TEST(ShapeTest, EitherWindingGivesTheSamePolygon) {
    std::vector<Vec2> reversed = carOutline();
    std::reverse(reversed.begin(), reversed.end());
    auto a = Shape::polygon(carOutline());
    auto b = Shape::polygon(reversed);
    EXPECT_GT(a->area(), 0.0);
    EXPECT_NEAR(a->area(), b->area(), 1e-9);
    EXPECT_NEAR(a->localCentroid().x, b->localCentroid().x, 1e-9);
}

TEST(ShapeTest, DegeneratePolygonsAndCirclesAreRejected) {
    EXPECT_THROW(Shape::polygon({{0, 0}, {1, 1}}), std::invalid_argument);
    // Three points on one line enclose no area.
    EXPECT_THROW(Shape::polygon({{0, 0}, {1, 1}, {2, 2}}), std::invalid_argument);
    EXPECT_THROW(Shape::polygon({{0, 0}, {1, NAN}, {2, 0}}), std::invalid_argument);
    EXPECT_THROW(Shape::circle(0.0), std::invalid_argument);
    EXPECT_THROW(Shape::rect(0, 0, 1, 1)->scale(0.0, 1.0), std::invalid_argument);
}

TEST(ShapeTest, ScalingRoundTripsWithoutDrift) {
    auto body = Body::create();
    body->addShape(Shape::polygon(carOutline(), Material{0.3, 0.03, 0.1, 0.5, 0.0001}));
    body->addShape(Shape::circle(80.0, {-146.0, 147.0}));
    // A copy, so the scaling below cannot change the reference values.
    const auto original = body->shapes()[0]->vertices();
    const double mass = body->mass();
    // Each round scales down and back up for two factors, 4000 calls per shape in total. Values
    // such as 1.0 / 0.3 are not exact in binary, so rounding errors could add up here.
    for (int round = 0; round < 1000; ++round) {
        for (double s : {0.4, 0.3}) {
            for (const auto& shape : body->shapes()) shape->scale(s, s);
            for (const auto& shape : body->shapes()) shape->scale(1.0 / s, 1.0 / s);
        }
    }
    expectSameVertices(body->shapes()[0]->vertices(), original, 1e-9);
    EXPECT_NEAR(body->shapes()[1]->radius(), 80.0, 1e-9);
    EXPECT_NEAR(body->mass(), mass, 1e-9);
}

TEST(ShapeTest, ScalingIsNotCompoundedAcrossUndo) {
    // Garage at 0.4, then a scene at 0.3: undo the first, apply the second.
    auto wheel = Shape::circle(80.0, {10.0, 0.0});
    wheel->scale(0.4 * 1.2, 0.4 * 1.2);
    wheel->scale(1.0 / (0.4 * 1.2), 1.0 / (0.4 * 1.2));
    wheel->scale(0.3 * 1.2, 0.3 * 1.2);
    // Only the last scale may remain: 0.3 * 1.2 = 0.36, so the radius is 80 * 0.36 = 28.8 and the
    // centre 10 * 0.36 = 3.6.
    EXPECT_NEAR(wheel->radius(), 28.8, 1e-9);
    EXPECT_NEAR(wheel->centre().x, 3.6, 1e-9);
}

TEST(ShapeTest, CircleScalesByGeometricMeanAndPolygonByAxes) {
    auto circle = Shape::circle(10.0, {4.0, 2.0});
    // A circle stays a circle, so its radius grows by sqrt(4 * 1) = 2, while its centre follows
    // each axis: 4 * 4 = 16 and 2 * 1 = 2.
    circle->scale(4.0, 1.0);
    EXPECT_NEAR(circle->radius(), 20.0, 1e-12);
    EXPECT_NEAR(circle->centre().x, 16.0, 1e-12);
    EXPECT_NEAR(circle->centre().y, 2.0, 1e-12);

    auto slab = Shape::rect(-512, 135, 1024, 188);
    slab->scale(1.01, 1.0);
    EXPECT_NEAR(slab->bounds().x, -512 * 1.01, 1e-9);
    EXPECT_NEAR(slab->bounds().y, 135, 1e-9);
    EXPECT_NEAR(slab->area(), 1024 * 1.01 * 188, 1e-6);
}

TEST(ShapeTest, TranslateMovesTheShapeInItsBodyFrame) {
    auto body = Body::create(BodyType::Dynamic, {100.0, 0.0});
    auto stick = Shape::rect(0, 18, 147, 18);
    body->addShape(stick);
    // The rectangle spans x 0 to 147 and y 18 to 36. After the move it spans x -147 to 0 and y -9
    // to 9, so its right edge lies on the body's origin, at world x = 100.
    stick->translate({-147.0, -27.0});
    EXPECT_NEAR(stick->bounds().right(), 100.0, 1e-9);
    EXPECT_NEAR(stick->bounds().y + stick->bounds().height / 2, 0.0, 1e-9);
    stick->scale(2.0, 2.0);
    EXPECT_NEAR(stick->bounds().right(), 100.0, 1e-9);  // scaled about the body's origin
    EXPECT_NEAR(stick->bounds().x, 100.0 - 294.0, 1e-9);
}

TEST(ShapeTest, ShapeBelongsToOneBody) {
    auto shape = Shape::circle(5.0);
    auto a = Body::create();
    auto b = Body::create();
    EXPECT_TRUE(a->addShape(shape));
    // A shape with an owner is refused, not moved over; it has to be removed from the first body
    // before another can take it.
    EXPECT_FALSE(b->addShape(shape));
    a->removeShape(shape);
    EXPECT_EQ(shape->body(), nullptr);
    EXPECT_TRUE(b->addShape(shape));
}

}  // namespace
}  // namespace engine::physics::test
