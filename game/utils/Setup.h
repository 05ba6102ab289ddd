#pragma once
// Start-up registration of the physics materials and fluids that the shape library's bodies
// name; it runs once, before the first body is asked for.

namespace game {

class Setup {
public:
    Setup() = delete;

    // Registers the fluid "water" (which also serves lava) and the materials by name.
    static void setutpPhysics();
};

}  // namespace game
