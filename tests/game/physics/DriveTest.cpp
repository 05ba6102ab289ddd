// One drive step of a car off any space (nothing but the step moves its bodies), case by case:
// the low-speed push, the brake and roll-out grips, the engine smoothing and the stuck threshold.
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/AssetManager.h"
#include "game/PhysicsData.h"
#include "game/physics/Car.h"
#include "game/physics/CarSetup.h"
#include "game/tools/utils/Time.h"
#include "game/utils/Setup.h"
#include "tests/game/physics/CarFixture.h"

using engine::physics::Vec2;
using game::Car;

namespace {

constexpr double FRAME = 1.0 / 60;
constexpr Car::Pedals NONE{}, GAS{.gazPressed = true}, BACK{.backPressed = true};

enum class Reading {
    BodyVx,       // the body's velocity along x after the step
    FrontGrip,    // the front wheel's angular impulse, as a multiple of -spin x wheel mass x f
    EngineSpeed,  // the smoothed spin handed to the engine sound
    Impulse,      // the kick kept for a stuck wheel
};

struct DriveCase {
    const char* what;
    double dt;
    Car::Pedals pedals;
    bool brake;
    double spin;    // both wheels' spin before the step, rad/s
    double turn;    // how fast the front wheel turned since the last step, rad/s
    Vec2 velocity;  // the body's before the step
    Reading reading;
    double expected;
};

const DriveCase CASES[] = {
    // While 0 < |v| < 100 the body is pushed along the pedal by 50 a second.
    {"push forward", FRAME, GAS, false, 0, 10, {30, 0}, Reading::BodyVx, 30 + 50 * FRAME},
    {"push backward", FRAME, BACK, false, 0, -10, {-30, 0}, Reading::BodyVx, -30 - 50 * FRAME},
    {"push scales with dt", 0.04, GAS, false, 0, 10, {30, 0}, Reading::BodyVx, 30 + 50 * 0.04},
    {"push just under 100", FRAME, GAS, false, 0, 10, {0, 99.9}, Reading::BodyVx, 50 * FRAME},
    {"no push at 100", FRAME, GAS, false, 0, 10, {100, 0}, Reading::BodyVx, 100},
    {"no push at rest", FRAME, GAS, false, 0, 10, {0, 0}, Reading::BodyVx, 0},
    {"no push without a pedal", FRAME, NONE, false, 0, 0, {30, 0}, Reading::BodyVx, 30},
    // The brake grips the front wheel by 20, rolling out grips by 10, both per 1/60 s.
    {"brake grip", FRAME, GAS, true, 30, 0, {}, Reading::FrontGrip, 20},
    {"brake grip at dt 0.04", 0.04, NONE, true, -30, 0, {}, Reading::FrontGrip, 20},
    {"roll-out grip", FRAME, NONE, false, 30, 0, {}, Reading::FrontGrip, 10},
    {"roll-out grip at dt 0.04", 0.04, NONE, false, -30, 0, {}, Reading::FrontGrip, 10},
    // The engine speed goes a tenth of the way to the front wheel's |spin| each step.
    {"engine smoothing", FRAME, GAS, false, 30, 30, {}, Reading::EngineSpeed, 3},
    {"engine smoothing per step", 0.04, NONE, false, -30, 0, {}, Reading::EngineSpeed, 3},
    {"engine smoothing under the brake", FRAME, NONE, true, 30, 0, {}, Reading::EngineSpeed, 3},
    // A front wheel turning slower than 4 rad/s either way is stuck and gets kicked.
    {"stuck just under 4", FRAME, GAS, false, 0, 3.99, {}, Reading::Impulse, 300},
    {"turning at 4.01", FRAME, GAS, false, 0, 4.01, {}, Reading::Impulse, 0},
    {"reverse stuck", FRAME, BACK, false, 0, -3.99, {}, Reading::Impulse, -300},
    {"reverse turning", FRAME, BACK, false, 0, -4.01, {}, Reading::Impulse, 0},
    {"stuck turning backwards", FRAME, GAS, false, 0, -3.99, {}, Reading::Impulse, 300},
};

class DriveTest : public CarFixture {
protected:
    // A level-scale car after one step at rest, so the front wheel's rotation is on record.
    std::unique_ptr<Car> restingCar() {
        auto car = makeCar(0);
        car->setScale(0.3);
        car->update(FRAME);
        return car;
    }
};

double read(const DriveCase& c, const Car& car) {
    const auto& wheel = *car.frontWheel;
    switch (c.reading) {
        case Reading::BodyVx:
            return car.carbody->velocity().x;
        case Reading::FrontGrip:
            return (c.spin - wheel.angularVelocity()) * wheel.inertia() /
                   (c.spin * wheel.mass() * c.dt * 60);
        case Reading::EngineSpeed:
            return car.engineSpeed();
        case Reading::Impulse:
            return car.impuls();
    }
    return 0;
}

}  // namespace

TEST_F(DriveTest, OneStepFromAKnownState) {
    for (const DriveCase& c : CASES) {
        SCOPED_TRACE(c.what);
        auto car = restingCar();
        car->hood = [&] { return c.pedals; };
        car->breakOn = c.brake;
        car->frontWheel->setAngularVelocity(c.spin);
        car->rearWheel->setAngularVelocity(c.spin);
        car->frontWheel->setRotation(car->frontWheel->rotation() + c.turn * c.dt);
        car->carbody->setVelocity(c.velocity);
        car->update(c.dt);
        EXPECT_NEAR(read(c, *car), c.expected, 1e-9);
    }
}
