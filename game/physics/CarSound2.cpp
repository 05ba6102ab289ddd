/*
 * Drives the level of one looping engine sound from two sources: timed fades and the engine speed.
 * The tweens write the exposed fields, and the fade's update callback passes the level on to the
 * sound manager. play() and stop() both leave work pending on the tweens and timers, which
 * dropPending cancels.
 */
#include "game/physics/CarSound2.h"

#include "engine/anim/TweenManager.h"
#include "game/tools/utils/SoundManager.h"
#include "game/tools/utils/Time.h"

namespace game {
namespace {

constexpr const char* LOOP = "eng";
constexpr const char* START_SOUND = "engine_start";
constexpr double START_SOUND_LEVEL = 2;
constexpr double FADE_IN_LEVEL = 0.4, FADE_IN_SECONDS = 2, FADE_IN_DELAY = 1;
constexpr double RAMP_SECONDS = 1, RAMP_DELAY = 2;
constexpr double FADE_OUT_LEVEL = 0.3, FADE_OUT_SECONDS = 1;
constexpr double SPEED_TO_LEVEL = 4.0 / 100;
constexpr const char* VOLUME = "engine_vol";
constexpr const char* RAMP = "stSpeed";
// The key has no owner, so every instance shares the one pending loop end.
constexpr Time::Key STOP_KEY{nullptr, "CarSound2::endLoop"};

}  // namespace

CarSound2::CarSound2(std::function<void()> shake) : shake_(std::move(shake)) {
    exposeFloat(VOLUME, &engineVol_);
    exposeFloat(RAMP, &stSpeed_);
    SoundManager::playSound(LOOP, 0);
}

CarSound2::~CarSound2() { dropPending(); }

void CarSound2::play() {
    // Must come first: a loop end still waiting from stop() would otherwise cut off the loop
    // started below.
    dropPending();
    SoundManager::stopLoop(LOOP);
    SoundManager::startLoop(LOOP, 0);
    setEngineVolume(0);
    auto& tweens = engine::anim::TweenManager::shared();
    tweens.to(*this, FADE_IN_SECONDS,
              {.to = {{VOLUME, FADE_IN_LEVEL}}, .delay = FADE_IN_DELAY, .onUpdate = [this] {
                   setEngineVolume(engineVol_);
               }});
    SoundManager::playSound(START_SOUND, START_SOUND_LEVEL);
    if (shake_) shake_();
    stSpeed_ = 0;
    tweens.to(*this, RAMP_SECONDS, {.to = {{RAMP, 1}}, .delay = RAMP_DELAY});
}

void CarSound2::stop() {
    engine::anim::TweenManager::shared().to(
        *this, FADE_OUT_SECONDS,
        {.to = {{VOLUME, FADE_OUT_LEVEL}}, .onUpdate = [this] { setEngineVolume(engineVol_); }});
    Time::clearDelay(STOP_KEY);
    Time::delay(
        STOP_KEY, [] { SoundManager::stopLoop(LOOP); }, FADE_OUT_SECONDS);
}

void CarSound2::silence() {
    dropPending();
    SoundManager::stopLoop(LOOP);
}

// At speed 10 the level is 0.4 before the ramp and 1.4 after it. This writes the same field as the
// fades, so during a fade the last writer sets the level.
void CarSound2::setSpeed(double speed) { setEngineVolume(stSpeed_ + speed * SPEED_TO_LEVEL); }

void CarSound2::setEngineVolume(double volume) {
    engineVol_ = float(volume);
    SoundManager::setVolume(LOOP, engineVol_);
}

void CarSound2::dropPending() {
    // The fade callbacks hold a bare pointer to this object, so they have to be gone before it is
    // destroyed.
    engine::anim::TweenManager::shared().killTweensOf(*this);
    Time::clearDelay(STOP_KEY);
}

}  // namespace game
