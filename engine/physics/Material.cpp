/*
 * Fills presets by position, so reordering Material's fields would change both.
 */
#include "engine/physics/Material.h"

namespace engine::physics {

Material Material::ice() { return {0.05, 0.02, 0.05, 0.9, 0.0001}; }

Material Material::steel() { return {0.25, 0.45, 0.6, 7.8, 0.0005}; }

}  // namespace engine::physics
