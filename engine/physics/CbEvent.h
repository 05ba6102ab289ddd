#pragma once
// The moments an interaction listener fires at: begin, ongoing, end.

namespace engine::physics {

/// When an interaction listener fires: as the interaction starts, at every step while it lasts
/// (its first step included), or as it ends.
enum class CbEvent { Begin, Ongoing, End };

}  // namespace engine::physics
