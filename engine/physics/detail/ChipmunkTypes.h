#pragma once
// Conversions between the facade's vectors and Chipmunk's, for the layer's own sources.

#include <chipmunk/chipmunk.h>

#include "engine/physics/Vec2.h"

namespace engine::physics {

inline cpVect toCp(Vec2 v) { return cpv(v.x, v.y); }
inline Vec2 fromCp(cpVect v) { return {v.x, v.y}; }

}  // namespace engine::physics
