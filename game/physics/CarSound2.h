#pragma once
// The car's engine sound: the "eng" loop, whose level follows the smoothed spin of the front
// wheel, the start sound and the start shake. It plays through the sound manager and never
// changes the pitch.

#include <functional>

#include "engine/anim/Tweenable.h"

namespace game {

class CarSound2 : public engine::anim::Tweenable {
public:
    // `shake` bumps the car while the engine starts.
    explicit CarSound2(std::function<void()> shake);
    ~CarSound2() override;
    CarSound2(const CarSound2&) = delete;
    CarSound2& operator=(const CarSound2&) = delete;

    // Restarts the loop silent and fades it in, plays the start sound and shakes the car; the
    // level ramp of setSpeed comes up from 2 s to 3 s after.
    void play();
    // Fades the loop to 0.3 over 1 s, then ends it (on the timers, so it ends even when the
    // tween is dropped).
    void stop();
    // Ends the loop at once and drops the fades: a cleared scene is silent straight away.
    void silence();
    // The level for the engine speed in radians per second: the ramp + speed / 25.
    void setSpeed(double speed);

    double engineVolume() const { return engineVol_; }
    double startRamp() const { return stSpeed_; }

private:
    void setEngineVolume(double volume);
    void dropPending();

    std::function<void()> shake_;
    float engineVol_ = 0.7f;
    float stSpeed_ = 0;
};

}  // namespace game
