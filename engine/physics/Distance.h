#pragma once
// The signed distance between two shapes.

namespace engine::physics {

class Body;
class Shape;

/// The signed distance between two shapes: the gap between them when apart, minus the deepest
/// overlap when they overlap. Both shapes must be on bodies.
double signedDistance(const Shape& a, const Shape& b);

/// The least signed distance over all shape pairs of the two bodies; +infinity when either has
/// no shapes.
double signedDistance(const Body& a, const Body& b);

}  // namespace engine::physics
