#pragma once
// Drives a level's car through its HUD as a child would, with real touches: the gas pedal held,
// the script's jumps and reverses fired one after the other as the car reaches their distances;
// and the signs of a car in trouble that every drive watches for.

#include <cstddef>

#include "tools/autoplay/Script.h"

namespace engine::display {
class DisplayObject;
class Stage;
}  // namespace engine::display

namespace game {
class Car;
class Hood;
}  // namespace game

namespace autoplay {

// Below this world y the level run destroys the car's bodies: it can never finish.
constexpr double FALLEN_Y = 2000;

// How long `car` has lain on its side or roof once a frame of `dt` seconds has passed, when it
// had lain so for `tippedFor` before: 0 once it stands on its wheels.
double tippedAfter(const game::Car& car, double tippedFor, double dt);

class Driver {
public:
    // Puts a finger on the gas pedal of `hood`; `script` must outlive the driver.
    Driver(engine::display::Stage& stage, game::Hood& hood, const Script& script);
    // Lifts every finger still down.
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // One frame of `dt` seconds with the car `distance` points right of its start. While the
    // reverse pedal is held nothing else happens: the next action waits for the gas, and a car
    // that rolls back past the distances of fired actions does not fire them again.
    void step(double distance, double dt);
    // What a child does when the car is in trouble: taps jump now and then while it lies on its
    // side or roof (`tippedFor` is how long it has lain so) or while it stands stuck against
    // something at `distance`.
    void recover(double tippedFor, double distance, double dt);
    // Lifts every finger: the level has ended.
    void release();

    // The actions fired so far.
    std::size_t fired() const { return next_; }

private:
    void fire(const Action& action);
    void tapJump();
    void press(int finger, const engine::display::DisplayObject& control, bool down);

    engine::display::Stage& stage_;
    game::Hood& hood_;
    const Script& script_;
    std::size_t next_ = 0;
    double reverseLeft_ = 0;  // seconds of reverse still to hold
    double jumpEvery_ = 0;    // seconds between periodic jump taps; 0: none
    double sinceJump_ = 0;
    double sinceRescue_ = 0;             // seconds since the last jump tapped to right the car
    double stillAt_ = 0, stillFor_ = 0;  // where the car last moved, and for how long it has not
    bool gasDown_ = false, reverseDown_ = false, jumpDown_ = false;
};

}  // namespace autoplay
