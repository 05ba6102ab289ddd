#pragma once
// What a fluid shape does to shapes inside it: buoyancy and drag.

namespace engine::physics {

/// What a fluid shape does to the shapes inside it. Buoyancy lifts a submerged part by the weight
/// of the displaced fluid (density * submerged area / 1000, times gravity) at the part's centroid;
/// drag makes the velocity relative to the fluid decay at the rate viscosity * submerged fraction
/// per second, for linear and angular velocity alike.
struct FluidProperties {
    double density = 1.0;
    double viscosity = 1.0;
};

}  // namespace engine::physics
