#pragma once
// The shape library of the game's outline-shaped bodies and the registries of materials,
// interaction filters, fluid properties and callback types, all by name. A body is handed out as
// a fresh copy of its prototype; the prototypes are built once, on the first request.

#include <memory>
#include <string>

#include "engine/physics/Body.h"
#include "engine/physics/CbType.h"
#include "engine/physics/FluidProperties.h"
#include "engine/physics/InteractionFilter.h"
#include "engine/physics/Material.h"

namespace game {

class PhysicsData {
public:
    PhysicsData() = delete;

    // A new dynamic body at (0, 0), at rest, with copies of the named prototype's shapes in
    // order; its anchor is at its origin. Throws std::runtime_error for a name the library lacks
    // or, while the library is first built, for a material or fluid it needs that is not
    // registered.
    static std::shared_ptr<engine::physics::Body> createBody(const std::string& name);

    static void registerMaterial(const std::string& name,
                                 const engine::physics::Material& material);
    static void registerFluidProperties(const std::string& name,
                                        const engine::physics::FluidProperties& properties);
    static void registerFilter(const std::string& name,
                               const engine::physics::InteractionFilter& filter);
    static void registerCbType(const std::string& name, engine::physics::CbType type);

    // Registered objects by name; "default" gives a new engine default whatever is registered
    // under it, and the callback type "null" is no type. Throws std::runtime_error for a name
    // that is not registered.
    static engine::physics::Material getMaterial(const std::string& name);
    static engine::physics::InteractionFilter getFilter(const std::string& name);
    static engine::physics::FluidProperties getFluidProperties(const std::string& name);
    static engine::physics::CbType getCbType(const std::string& name);

    // Forgets every registration and the built library, as at start-up.
    static void reset();
};

}  // namespace game
