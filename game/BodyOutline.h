#pragma once
// The traced outline of one body of the shape library: its shapes in order, in the pixels of the
// body's picture (x to the right, y downwards), and the picture point that becomes its origin.
// The table of all outlines is data only; PhysicsData turns it into prototype bodies.

#include <optional>
#include <string>
#include <vector>

#include "engine/physics/Vec2.h"

namespace game {

struct BodyOutline {
    // A convex polygon whose vertices run counter-clockwise on screen, or (no vertices) a circle.
    struct Shape {
        std::vector<engine::physics::Vec2> vertices;
        double radius = 0.0;
        engine::physics::Vec2 centre;
        std::string material = "default";
    };

    std::string name;
    std::vector<Shape> shapes;
    // The picture point made the body's origin; none: the centre of mass of the shapes.
    std::optional<engine::physics::Vec2> anchor;
    // Fluid bodies take the "water" fluid properties; all others the default ones.
    bool fluid = false;

    // Every body of the library, in the library's order.
    static const std::vector<BodyOutline>& all();
};

}  // namespace game
