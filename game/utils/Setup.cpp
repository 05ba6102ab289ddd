/*
 * Fills PhysicsData with one fluid and a local table of materials, each under its name.
 */
#include "game/utils/Setup.h"

#include <utility>

#include "engine/physics/Material.h"
#include "game/PhysicsData.h"

namespace game {

using engine::physics::Material;

void Setup::setutpPhysics() {
    PhysicsData::registerFluidProperties("water", {.density = 10, .viscosity = 10});
    // Elasticity, dynamic friction, static friction, density, rolling friction.
    const std::pair<const char*, Material> materials[] = {
        {"stone", {0.2, 0.57, 0.74, 12, 0.001}},
        {"ice", Material::ice()},
        {"wood", {0.4, 1, 2, 0.5, 0.005}},
        {"wood_h", {0.4, 1, 2, 6, 0.005}},
        {"metal", Material::steel()},
        {"ball", {10, 0.09, 0.09, 0.2, 0.002}},
        {"carmat", {0.3, 0.03, 0.1, 0.5, 0.0001}},
    };
    // Registering in a loop means a new material needs only another row above. "wood" and "wood_h"
    // differ in density alone, 0.5 against 6, so equal shapes differ twelvefold in mass.
    for (const auto& [name, material] : materials) PhysicsData::registerMaterial(name, material);
}

}  // namespace game
