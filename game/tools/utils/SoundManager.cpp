/*
 * Keeps one process-wide state: the asset manager, the device, the mute and one record per sound
 * name. Starting a sound makes or reuses its record, which stores the channel and the level asked
 * for; later calls find the channel through that record. Timers end a one-shot's busy mark. Until
 * both `init` and `setDevice` have been given something, no channel is started.
 */
#include "game/tools/utils/SoundManager.h"

#include <cmath>

#include "engine/assets/AssetManager.h"
#include "engine/audio/AudioDevice.h"
#include "game/log.h"
#include "game/tools/utils/Time.h"

namespace game {

namespace {

struct State {
    engine::assets::AssetManager* assets = nullptr;
    engine::audio::AudioDevice* device = nullptr;
    // A std::map never moves its nodes, so references to a record hold while other names are
    // added; only reset() erases them.
    std::map<std::string, SoundManager::Record> records;
    bool muted = false;
};

State& state() {
    static State s;
    return s;
}

// The group counts only when the record is made: a name first played as "sound" keeps that group
// when startLoop later passes another.
SoundManager::Record& recordFor(const std::string& name, const std::string& group) {
    auto [it, made] = state().records.try_emplace(name);
    if (made) {
        it->second.name = name;
        it->second.group = group;
    }
    return it->second;
}

std::optional<engine::audio::Channel> start(const std::string& name, double level, int plays) {
    State& s = state();
    auto sound = s.assets ? s.assets->getSound(name) : nullptr;
    if (!sound || !s.device) return std::nullopt;
    // A muted sound still starts, at volume 0, so setMute(false) can bring it up while it is
    // running.
    return s.device->play(sound, {.plays = plays, .volume = s.muted ? 0 : level});
}

void setLevel(std::optional<engine::audio::Channel>& channel, double level) {
    if (channel) channel->setVolume(level);
}

// A name is busy while its loop runs or its latest one-shot is within its length; the one-shot's
// timer clears only its own mark, so it never takes a running loop out of reach.
bool busy(const SoundManager::Record& r) { return r.playing || (r.loop && r.loop->playing()); }

}  // namespace

void SoundManager::init(engine::assets::AssetManager* assets) { state().assets = assets; }

void SoundManager::release(const engine::assets::AssetManager* assets) {
    // When init has already installed another manager, that one stays.
    if (state().assets == assets) state().assets = nullptr;
}
void SoundManager::setDevice(engine::audio::AudioDevice* device) { state().device = device; }

void SoundManager::startLoop(const std::string& name, double level, const std::string& group) {
    Record& r = recordFor(name, group);
    // A one-shot still within its length also counts as busy, so the call then changes nothing,
    // not even the level.
    if (busy(r)) return;
    r.playing = true;
    // The level asked for is stored even while muted, because unmuting restores from it.
    r.defVolume = level;
    r.loop = start(name, level, engine::audio::AudioDevice::LOOP_FOREVER);
}

void SoundManager::playSound(const std::string& name, double level, double delay,
                             bool playOneAtTime) {
    if (delay > 0) {
        // Comes back here with delay 0, so the busy check and the mute are read when the sound is
        // due, not when it was requested. The key is the same for every delayed sound.
        Time::delay(
            {nullptr, "SoundManager::playSound"},
            [name, level, playOneAtTime] { playSound(name, level, 0, playOneAtTime); }, delay);
        return;
    }
    Record& r = recordFor(name, "sound");
    if (playOneAtTime && r.playing) return;
    // Without this the earlier play's timer would end the new one's busy time: a 1000 ms sound
    // replayed after 600 ms would look idle at 1000 instead of 1600.
    engine::app::Timers::shared().cancel(r.interval);
    r.playing = true;
    auto sound = state().assets ? state().assets->getSound(name) : nullptr;
    if (!sound) {
        trace("WARNING:, sound '" + name + "' not found----------------------------------------");
        return;
    }
    r.chanel = start(name, level, 1);
    r.defVolume = level;
    // Rounded up so the mark does not fall before the end: 120.2 ms waits 121.
    r.interval = engine::app::Timers::shared().setTimeout(
        int64_t(std::ceil(sound->lengthMs())), [name] { state().records[name].playing = false; });
}

void SoundManager::stopLoop(const std::string& name) {
    auto it = state().records.find(name);
    if (it == state().records.end()) return;
    Record& r = it->second;
    if (!busy(r)) return;
    engine::app::Timers::shared().cancel(r.interval);
    r.interval = 0;
    r.playing = false;
    if (r.chanel) r.chanel->stop();
    if (r.loop) r.loop->stop();
    r.loop.reset();
}

void SoundManager::setVolume(const std::string& name, double volume) {
    auto it = state().records.find(name);
    if (it == state().records.end() || !busy(it->second)) return;
    Record& r = it->second;
    // While muted only the stored level changes, and the channels stay at 0 until the mute is
    // lifted.
    r.defVolume = volume;
    double level = state().muted ? 0 : volume;
    setLevel(r.chanel, level);
    setLevel(r.loop, level);
}

bool SoundManager::mute() { return state().muted; }

void SoundManager::setMute(bool muted) {
    state().muted = muted;
    for (auto& [name, r] : state().records) {
        double level = muted ? 0 : r.defVolume;
        setLevel(r.chanel, level);
        setLevel(r.loop, level);
    }
}

const SoundManager::Record* SoundManager::record(const std::string& name) {
    auto it = state().records.find(name);
    return it == state().records.end() ? nullptr : &it->second;
}

void SoundManager::reset() {
    // Cancelled before the records go: a timer firing later would make an empty record again
    // through `records[name]`.
    for (auto& [name, r] : state().records) engine::app::Timers::shared().cancel(r.interval);
    state().records.clear();
    state().muted = false;
}

}  // namespace game
