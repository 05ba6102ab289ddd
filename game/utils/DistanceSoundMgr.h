#pragma once
// The positional loops of a scene: each plays on a channel of its own while the listener is within
// its distance, at a level that falls with that distance, and ends once its body leaves the space.
// They play outside the sound manager, so the level run silences them in the background.

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Vec2.h"
#include "game/utils/DistanceLoop.h"

namespace engine::audio {
class AudioDevice;
}

namespace game {

class DistanceSoundMgr {
public:
    // Without a device the loops are kept and followed but never heard.
    explicit DistanceSoundMgr(engine::audio::AudioDevice* device);
    ~DistanceSoundMgr();
    DistanceSoundMgr(const DistanceSoundMgr&) = delete;
    DistanceSoundMgr& operator=(const DistanceSoundMgr&) = delete;

    // A loop of `sound` at `position`; without a sound nothing is registered.
    void registerLoop(engine::physics::Vec2 position,
                      std::shared_ptr<const engine::audio::Sound> sound, double distance,
                      double volume, const std::shared_ptr<engine::physics::Body>& body);
    // Once per frame: drops the loops whose body has left its space, and starts, sets or stops
    // each other loop by its distance from `listener`.
    void update(engine::physics::Vec2 listener);
    // Stops every loop that plays; they stay registered and the next update starts them again.
    void silence();
    // Stops every loop and forgets them all.
    void clear();

    const std::vector<DistanceLoop>& loops() const { return loops_; }

private:
    engine::audio::AudioDevice* device_;
    std::vector<DistanceLoop> loops_;
};

}  // namespace game
