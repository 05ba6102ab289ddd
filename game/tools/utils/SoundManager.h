#pragma once
// Plays every sound of the game by its asset name: loops that run until
// stopped and one-shots, at a level (1: the sound's own loudness), optionally
// after a delay, all silenced together by `mute`.
//
// A name has one record. A loop's channel is kept apart from the latest
// one-shot's, and a name counts as busy while its loop runs, so a one-shot of a
// looping name never leaves that loop out of reach: stopLoop, setVolume and
// mute reach both, and stopLoop also ends the one-shot's busy time.

#include <map>
#include <optional>
#include <string>

#include "engine/app/Timers.h"
#include "engine/audio/Channel.h"

namespace engine::assets {
class AssetManager;
}
namespace engine::audio {
class AudioDevice;
}

namespace game {

class SoundManager {
public:
    SoundManager() = delete;

    struct Record {
        std::string name;
        std::string group = "sound";
        bool playing = false;  // busy: a loop runs, or a one-shot within its length
        double defVolume = 1;
        std::optional<engine::audio::Channel> chanel;  // the latest one-shot
        std::optional<engine::audio::Channel> loop;    // the running loop
        engine::app::Timers::Id interval = 0;          // clears `playing` after a one-shot
    };

    static void init(engine::assets::AssetManager* assets);
    // Forgets the asset manager when it is this one (its owner is going).
    static void release(const engine::assets::AssetManager* assets);
    static void setDevice(engine::audio::AudioDevice* device);

    static void startLoop(const std::string& name, double level = 1,
                          const std::string& group = "sound");
    static void playSound(const std::string& name, double level = 1, double delay = 0,
                          bool playOneAtTime = false);
    static void stopLoop(const std::string& name);
    static void setVolume(const std::string& name, double volume = 1);

    static bool mute();
    static void setMute(bool muted);

    // The record of a name, or nullptr (for tests and tools).
    static const Record* record(const std::string& name);
    // Forgets every record and the mute (for tests).
    static void reset();
};

}  // namespace game
