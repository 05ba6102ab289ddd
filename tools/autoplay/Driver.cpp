/*
 * Turns a script and the car's distance into touches on the HUD's pedals and jump button. Every
 * touch goes through press(), which also records whether that finger is down. A jump finger put
 * down by step() or recover() stays down until the next step() lifts it, so step() has to run
 * every frame.
 */
#include "tools/autoplay/Driver.h"

#include <cmath>
#include <numbers>

#include "engine/display/Stage.h"
#include "game/physics/Car.h"
#include "game/view/Hood.h"
#include "game/view/JumpButton.h"
#include "game/view/Pedal.h"

namespace autoplay {

namespace {
constexpr int GAS = 1, JUMP = 2, REVERSE = 3;  // finger ids
// A child waits a moment before tapping a tipped car back over, then taps now and then; a car
// that has moved less than STUCK_POINTS for STUCK_SECONDS gets a tap too.
constexpr double RESCUE_AFTER = 0.8, RESCUE_EVERY = 1.2;
constexpr double STUCK_POINTS = 30, STUCK_SECONDS = 1.5;
}  // namespace

// The remainder folds whole turns away, leaving an angle from -pi to pi: after a full flip 6.5 rad
// becomes about 0.22 and counts as upright, while 3 rad counts as tipped.
double tippedAfter(const game::Car& car, double tippedFor, double dt) {
    const double turn = std::remainder(car.carbody->rotation(), 2 * std::numbers::pi);
    return std::abs(turn) > std::numbers::pi / 2 ? tippedFor + dt : 0;
}

Driver::Driver(engine::display::Stage& stage, game::Hood& hood, const Script& script)
    : stage_(stage), hood_(hood), script_(script) {
    press(GAS, hood_.gasPedal(), true);
}

Driver::~Driver() { release(); }

void Driver::step(double distance, double dt) {
    if (jumpDown_) press(JUMP, hood_.jumpButton(), false);
    if (reverseDown_) {
        // Returning here also stops the periodic jump clock for as long as the reverse is held.
        if ((reverseLeft_ -= dt) > 0) return;
        press(REVERSE, hood_.reversePedal(), false);
        press(GAS, hood_.gasPedal(), true);
    }
    // At most one action fires per step, so two with the same x fire on successive frames, and one
    // with a smaller x than its predecessor waits for it.
    if (next_ < script_.size() && distance >= script_[next_].x) fire(script_[next_++]);
    if (jumpEvery_ > 0 && (sinceJump_ += dt) >= jumpEvery_) tapJump();
}

void Driver::recover(double tippedFor, double distance, double dt) {
    sinceRescue_ += dt;
    // The mark moves only once the car is over 30 points from it, so a car rocking within that
    // range still counts as stuck after 1.5 s.
    if (std::abs(distance - stillAt_) > STUCK_POINTS) {
        stillAt_ = distance;
        stillFor_ = 0;
    }
    const bool stuck = (stillFor_ += dt) >= STUCK_SECONDS && !reverseDown_;
    const bool tipped = tippedFor >= RESCUE_AFTER && sinceRescue_ >= RESCUE_EVERY;
    // With the jump finger already down the counters are kept, so the rescue tap comes on a later
    // frame.
    if ((!stuck && !tipped) || jumpDown_) return;
    sinceRescue_ = stillFor_ = 0;
    press(JUMP, hood_.jumpButton(), true);
}

void Driver::fire(const Action& action) {
    switch (action.kind) {
        case Action::Kind::Jump:
            tapJump();
            break;
        case Action::Kind::Reverse:
            // Gas comes up before reverse goes down, so the two pedals are not held together;
            // step() swaps them back in the same manner.
            press(GAS, hood_.gasPedal(), false);
            press(REVERSE, hood_.reversePedal(), true);
            reverseLeft_ = action.seconds;
            break;
        case Action::Kind::Jumps:
            jumpEvery_ = action.seconds;
            if (jumpEvery_ > 0) tapJump();
            break;
    }
}

void Driver::tapJump() {
    sinceJump_ = 0;
    if (!jumpDown_) press(JUMP, hood_.jumpButton(), true);
}

void Driver::release() {
    if (gasDown_) press(GAS, hood_.gasPedal(), false);
    if (reverseDown_) press(REVERSE, hood_.reversePedal(), false);
    if (jumpDown_) press(JUMP, hood_.jumpButton(), false);
}

// A finger goes down on or comes up from the centre of `control`.
void Driver::press(int finger, const engine::display::DisplayObject& control, bool down) {
    bool& state = finger == GAS ? gasDown_ : finger == JUMP ? jumpDown_ : reverseDown_;
    state = down;
    const auto at = control.localToGlobal({0, 0});
    stage_.processTouch(
        finger, down ? engine::display::TouchPhase::Began : engine::display::TouchPhase::Ended,
        at.x, at.y);
}

}  // namespace autoplay
