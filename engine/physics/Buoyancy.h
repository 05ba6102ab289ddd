#pragma once
// The submerged part of a shape in a fluid outline, which buoyancy and drag act on.

#include <vector>

#include "engine/physics/Vec2.h"

namespace engine::physics {

class Shape;

/// The part of a shape that lies inside a convex fluid outline: its area and centroid (world).
struct Submerged {
    double area = 0.0;
    Vec2 centroid;
};

/// Polygons are clipped against the outline. A circle cut by one edge of the outline takes the
/// exact circular segment; cut by several (at a corner) it is clipped as a fine regular polygon.
Submerged submergedPart(const Shape& shape, const std::vector<Vec2>& fluidOutline);

/// Applies one step of buoyancy and drag from `fluid` (see FluidProperties) to the dynamic body
/// of `immersed`.
void applyFluid(const Shape& fluid, const Shape& immersed, Vec2 gravity, double dt);

}  // namespace engine::physics
