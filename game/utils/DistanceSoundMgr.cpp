/*
 * Keeps looping sounds tied to places in the world and gives each one in earshot a channel of its
 * own. A loop is registered silent, and the per-frame update then decides whether to drop, start,
 * adjust or stop it. Its body must be in a space by the next update, or the loop is dropped
 * unheard.
 */
#include "game/utils/DistanceSoundMgr.h"

#include "engine/audio/AudioDevice.h"
#include "engine/physics/Body.h"
#include "game/log.h"

namespace game {

namespace {
void stop(DistanceLoop& loop) {
    if (loop.chanel) loop.chanel->stop();
    loop.chanel.reset();
}

bool inSpace(const DistanceLoop& loop) {
    auto body = loop.itemBody.lock();
    return body && body->space();
}
}  // namespace

DistanceSoundMgr::DistanceSoundMgr(engine::audio::AudioDevice* device) : device_(device) {}

DistanceSoundMgr::~DistanceSoundMgr() { clear(); }

void DistanceSoundMgr::registerLoop(engine::physics::Vec2 position,
                                    std::shared_ptr<const engine::audio::Sound> sound,
                                    double distance, double volume,
                                    const std::shared_ptr<engine::physics::Body>& body) {
    if (!sound) {
        trace("ERROR:: DistanceSoundMgr:: Sound can't be null");
        return;
    }
    loops_.push_back({position, std::move(sound), distance, volume, body, std::nullopt});
}

void DistanceSoundMgr::update(engine::physics::Vec2 listener) {
    std::erase_if(loops_, [](DistanceLoop& loop) {
        if (inSpace(loop)) return false;
        stop(loop);
        return true;
    });
    for (DistanceLoop& loop : loops_) {
        // With distance 200 and volume 0.8, a listener 50 away gets 0.8 * (1 - 50 / 200) = 0.6.
        auto level = loop.levelAt(listener);
        if (!level) {
            stop(loop);
        } else if (loop.chanel && loop.chanel->playing()) {
            loop.chanel->setVolume(*level);
        } else if (device_) {
            // Also reached when a held channel no longer plays, so the loop starts again on a new
            // one.
            loop.chanel = device_->play(
                loop.sound, {.plays = engine::audio::AudioDevice::LOOP_FOREVER, .volume = *level});
        }
    }
}

void DistanceSoundMgr::silence() {
    for (DistanceLoop& loop : loops_) stop(loop);
}

void DistanceSoundMgr::clear() {
    silence();
    loops_.clear();
}

}  // namespace game
