#pragma once
// One looping sound placed in the world: heard within its distance of the listener, loudest at its
// own point and fading linearly to nothing at that distance, for as long as its body is in a space.

#include <memory>
#include <optional>

#include "engine/audio/Channel.h"
#include "engine/physics/Vec2.h"

namespace engine::audio {
class Sound;
}
namespace engine::physics {
class Body;
}

namespace game {

struct DistanceLoop {
    engine::physics::Vec2 position;
    std::shared_ptr<const engine::audio::Sound> sound;
    double distance = 0;  // the audible radius in world points
    double volume = 1;    // its level at its own point
    std::weak_ptr<engine::physics::Body> itemBody;
    std::optional<engine::audio::Channel> chanel;  // while it plays

    // Its level heard at `listener`; none at its distance and beyond.
    std::optional<double> levelAt(engine::physics::Vec2 listener) const {
        double d = (listener - position).length();
        if (!(d < distance)) return std::nullopt;
        return volume * (1 - d / distance);
    }
};

}  // namespace game
