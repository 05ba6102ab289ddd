/*
 * Finds or makes the player of a name, then restarts it at the new speed and volume; a failed
 * lookup is not stored, so the next play asks again.
 */
#include "game/tools/utils/Mixer.h"

#include "engine/assets/AssetManager.h"
#include "game/tools/utils/SoundManager.h"

namespace game {

Mixer::Mixer(const engine::assets::AssetManager& assets, engine::audio::AudioDevice* device)
    : assets_(assets), device_(device) {}

void Mixer::playSound(const std::string& name, double volume, double playspeed) {
    auto it = sounds_.find(name);
    if (it == sounds_.end()) {
        auto sound = assets_.getSound(name);
        if (!sound) return;
        it = sounds_.emplace(name, std::make_unique<AudioSpeed>(std::move(sound), device_)).first;
    }
    AudioSpeed& player = *it->second;
    // Stopped before the speed changes, so the old play never runs on at the new speed.
    player.stop();
    player.setSpeed(playspeed);
    player.play(false, SoundManager::mute() ? 0 : volume);
}

}  // namespace game
