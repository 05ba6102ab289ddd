#pragma once
// The kinds of contact listeners tell apart: collision, sensor, fluid.

namespace engine::physics {

/// What kind of contact two shapes have: a solid collision, a sensor overlap (a sensor shape on
/// either side) or a fluid overlap (a fluid shape on either side, no sensor). Any matches all
/// three.
enum class InteractionType { Collision, Sensor, Fluid, Any };

}  // namespace engine::physics
