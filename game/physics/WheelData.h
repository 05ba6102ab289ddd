#pragma once
// One wheel kind of the car catalogue: the tyre picture (also the kind's unlock key), the wheel
// circle's radius and material, and the factors of its picture, its circle and its spin.

#include <string>

#include "engine/physics/Material.h"

namespace game {

struct WheelData {
    // Radius of the wheel circle before scaling.
    double size = 0.0;
    std::string image;
    engine::physics::Material material;
    // Factor of the tyre picture and of the wheel circle.
    double scale = 1.0;
    // Factor from target spin to wheel spin in the drive step.
    double velocityScale = 1.0;
};

}  // namespace game
