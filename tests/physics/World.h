#pragma once

// Small scene builders shared by the physics tests.
#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/Body.h"
#include "engine/physics/Shape.h"
#include "engine/physics/Space.h"

namespace engine::physics::test {

constexpr double kDt = 1.0 / 60.0;
constexpr Vec2 kGravity{0.0, 2500.0};

// A static slab whose top edge is the line y = top, from x -1000 to 1000.
inline std::shared_ptr<Body> slab(Space& space, double top = 0.0, const Material& material = {}) {
    auto body = Body::create(BodyType::Static, {0.0, top});
    body->addShape(Shape::rect(-1000.0, 0.0, 2000.0, 100.0, material));
    space.addBody(body);
    return body;
}

// A dynamic box of the given size centred on `at`.
inline std::shared_ptr<Body> box(Space& space, Vec2 at, double width, double height,
                                 const Material& material = {}) {
    auto body = Body::create(BodyType::Dynamic, at);
    body->addShape(Shape::rect(-width / 2, -height / 2, width, height, material));
    space.addBody(body);
    return body;
}

inline std::shared_ptr<Body> ball(Space& space, Vec2 at, double radius,
                                  const Material& material = {}) {
    auto body = Body::create(BodyType::Dynamic, at);
    body->addShape(Shape::circle(radius, {}, material));
    space.addBody(body);
    return body;
}

inline void run(Space& space, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kDt); ++i) ASSERT_TRUE(space.step(kDt, 20, 20));
}

}  // namespace engine::physics::test
