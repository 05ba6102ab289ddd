#pragma once
// Elasticity, friction and density of a shape, and how two shapes' values mix.

namespace engine::physics {

/// Surface and bulk properties of a shape. A default-constructed Material is the engine's default:
/// elasticity 0, dynamic friction 1, static friction 2, density 1, rolling friction 0.001.
///
/// Rules applied where two shapes touch: each friction (dynamic, static, rolling) mixes as
/// sqrt(a * b); elasticity mixes as the mean (a + b) / 2 clamped to [0, 1]. Static friction holds
/// while the contact slips slower than a few pixels per second, dynamic friction beyond.
/// A shape weighs density * area / 1000 (area in square pixels).
struct Material {
    double elasticity = 0.0;
    double dynamicFriction = 1.0;
    double staticFriction = 2.0;
    double density = 1.0;
    double rollingFriction = 0.001;

    /// Ice: elasticity 0.05, dynamic friction 0.02, static friction 0.05, density 0.9,
    /// rolling friction 0.0001.
    static Material ice();
    /// Steel: elasticity 0.25, dynamic friction 0.45, static friction 0.6, density 7.8,
    /// rolling friction 0.0005.
    static Material steel();
};

}  // namespace engine::physics
