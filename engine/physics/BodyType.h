#pragma once
// How a body moves: static, kinematic or dynamic.

namespace engine::physics {

/// Static bodies never move; kinematic bodies move by their velocity only; dynamic bodies answer
/// to gravity, contacts, joints and impulses.
enum class BodyType { Static, Dynamic, Kinematic };

}  // namespace engine::physics
