#pragma once
// Collects the gifts of a scene: a gift the car drives through bursts into a ring of stars,
// rises away and, when its rise ends, fills the next slot of the HUD's gift counter.

namespace engine::physics {
class Body;
}

namespace game {

class Hood;

class GiftsManager {
public:
    // Registers the star pool unless the garage has already.
    GiftsManager();

    // The level's HUD, set by the level run.
    Hood* hood = nullptr;

    // The car touched a gift's sensor.
    void collect(engine::physics::Body& body);

    // The sensor of a collected gift or pickup leaves the scene: its picture no longer follows
    // it, it leaves its space and its level item is not built again in this play.
    static void takeOut(engine::physics::Body& body);
};

}  // namespace game
