#pragma once
// Plays sounds by name at a volume and a playback speed, through one variable-speed player per
// name, made on the name's first play and kept for the run. A second play of a name cuts the
// first; different names play together.

#include <map>
#include <memory>
#include <string>

#include "game/tools/utils/AudioSpeed.h"

namespace engine::assets {
class AssetManager;
}

namespace game {

class Mixer {
public:
    // The device may be missing: then nothing plays.
    Mixer(const engine::assets::AssetManager& assets, engine::audio::AudioDevice* device);

    // A name the asset manager does not hold plays nothing. While the sounds are muted the play
    // starts silent.
    void playSound(const std::string& name, double volume = 1, double playspeed = 1);

private:
    const engine::assets::AssetManager& assets_;
    engine::audio::AudioDevice* device_;
    std::map<std::string, std::unique_ptr<AudioSpeed>> sounds_;
};

}  // namespace game
