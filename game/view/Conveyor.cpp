/*
 * Moves a belt and its car from one value, speed, which tweens ramp up and down while advanceTime
 * turns it into distance each frame. That distance shifts the stripes, the car and the wheels
 * together and adds up in travelled_. A ride out ends by distance travelled, a return by the car's
 * own position. Both then slow down, and the belt leaves the clock only when that tween has
 * finished.
 */
#include "game/view/Conveyor.h"

#include "engine/anim/AnimationClock.h"
#include "engine/anim/TweenManager.h"
#include "engine/assets/AssetManager.h"
#include "game/view/ShelfCar.h"

namespace game {

namespace {

using engine::anim::AnimationClock;
using engine::anim::Prop;
using engine::anim::TweenManager;
using engine::display::Image;

constexpr float BODY_Y = -28;
constexpr float STRIPES_X = 16;
constexpr float STRIPES_Y = -10;
// The stripes repeat every 20 units: keeping their x within [16, 36] runs them endlessly.
constexpr float STRIPES_MAX_X = 36;
constexpr float STRIPE_REPEAT = 20;
constexpr int WHEEL_COUNT = 11;
constexpr float WHEEL_FIRST_X = 27;
constexpr float WHEEL_GAP = 46;
constexpr float WHEEL_Y = 47;
constexpr float WHEEL_PIVOT = 22;
constexpr float WHEEL_SCALE = 0.5f;
// Radians a small wheel turns per unit of belt travel.
constexpr float WHEEL_TURN = 1.0f / 60;

constexpr float RIDE_SPEED = 400;
constexpr double SPEED_UP_SECONDS = 1;
constexpr double SLOW_DOWN_SECONDS = 0.3;
// A picked car is off the screen past this distance; slowing down carries it about 40 further.
constexpr double RIDE_OUT = 600;
// Slowing down from full speed covers about 40 units, so a return that starts slowing this far
// before the car's place stops it about there.
constexpr float STOP_BEFORE_PLACE = 40;

}  // namespace

Conveyor::Conveyor(const engine::assets::AssetManager& assets) {
    // The tweens below reach speed through Prop::speed, so it has to be exposed before the first
    // of them.
    exposeFloat(Prop::speed, &speed);
    add<Image>(assets.getTexture("garage_conveyor"))->setY(BODY_Y);
    stripes_ = add<Image>(assets.getTexture("conveyor_lines"));
    stripes_->setPosition(STRIPES_X, STRIPES_Y);
    for (int i = 0; i < WHEEL_COUNT; ++i) {
        auto* wheel = add<Image>(assets.getTexture("conveyor_wheel"));
        wheel->setPivot(WHEEL_PIVOT, WHEEL_PIVOT);
        wheel->setScale(WHEEL_SCALE);
        wheel->setPosition(WHEEL_FIRST_X + WHEEL_GAP * float(i), WHEEL_Y);
        wheels_.push_back(wheel);
    }
}

Conveyor::~Conveyor() = default;

void Conveyor::start() {
    // During a return the car is still away from its place, so the startX_ noted earlier is kept;
    // overwriting it would make the next return stop short.
    if (!returning_ && car) startX_ = car->x();
    returning_ = false;
    completed_ = false;
    run();
    TweenManager::shared().to(*this, SPEED_UP_SECONDS, {.to = {{Prop::speed, RIDE_SPEED}}});
}

void Conveyor::moveTostage() {
    run();
    TweenManager::shared().to(*this, SPEED_UP_SECONDS, {.to = {{Prop::speed, -RIDE_SPEED}}});
    returning_ = true;
}

void Conveyor::run() { AnimationClock::shared().add(this); }

void Conveyor::advanceTime(double seconds) {
    const float d = speed * float(seconds);
    moveStripes(d);
    travelled_ += d;
    // The belt's own scale does not reach the car's x, so the direction is applied here: at scaleX
    // -1 a step of 5 moves the car by -5.
    if (car) car->setX(car->x() + d * scaleX());

    // travelled_ is still above 600 when a return sets out, so completed_ stays true until the
    // belt is home; otherwise onComplete would fire again.
    if (travelled_ > RIDE_OUT && onComplete && !completed_) {
        completed_ = true;
        onComplete();
        slowDown([this] { AnimationClock::shared().remove(this); });
    }
    if (returning_ && car) {
        // With startX_ = 500 a plain belt brings the car back from larger x and brakes at 540 or
        // below, a mirrored one from smaller x at 460 or above.
        const bool mirrored = scaleX() < 0;
        const bool home = mirrored ? car->x() >= startX_ - STOP_BEFORE_PLACE
                                   : car->x() <= startX_ + STOP_BEFORE_PLACE;
        if (home) {
            returning_ = false;
            slowDown([this] {
                AnimationClock::shared().remove(this);
                completed_ = false;
            });
        }
    }
    for (Image* wheel : wheels_) wheel->setRotation(wheel->rotation() + d * WHEEL_TURN);
}

// A step of 8 from x = 30 gives 38, which wraps to 18 and looks the same. One correction is enough
// for steps up to 20 units, or 0.05 s at full speed.
void Conveyor::moveStripes(float d) {
    float x = stripes_->x() + d;
    if (x > STRIPES_MAX_X) x -= STRIPE_REPEAT;
    if (x < STRIPES_X) x += STRIPE_REPEAT;
    stripes_->setX(x);
}

void Conveyor::slowDown(std::function<void()> then) {
    TweenManager::shared().to(*this, SLOW_DOWN_SECONDS,
                              {.to = {{Prop::speed, 0}}, .onComplete = std::move(then)});
}

}  // namespace game
