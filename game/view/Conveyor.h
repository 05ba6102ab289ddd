#pragma once
// A conveyor belt of the car shelf: the belt body, its running stripes and eleven small wheels.
// While it moves it rides the animation clock and carries its shelf car along: out towards the
// screen's edge when the car is picked, back to its place when the car returns from the garage.
// A mirrored belt (horizontal scale -1) carries its car towards decreasing x.

#include <functional>
#include <vector>

#include "engine/anim/IAnimatable.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace engine::assets {
class AssetManager;
}

namespace game {

class ShelfCar;

class Conveyor : public engine::display::Sprite, public engine::anim::IAnimatable {
public:
    explicit Conveyor(const engine::assets::AssetManager& assets);
    ~Conveyor() override;

    // The shelf car the belt carries.
    ShelfCar* car = nullptr;
    // Called once per ride out, when the car has travelled far enough to be off the screen.
    std::function<void()> onComplete;
    // Units per second; tweens drive it under the name "speed".
    float speed = 0;

    // Notes the car's place and speeds up to 400 in 1 s. A return still running is cut short:
    // the ride then goes out to the same distance as any other and completes.
    void start();
    // Speeds up backwards to -400 in 1 s and stops the car again near its place.
    void moveTostage();
    void advanceTime(double seconds) override;

    // Signed distance travelled over the belt's life.
    double travelled() const { return travelled_; }
    bool completed() const { return completed_; }
    bool returning() const { return returning_; }
    engine::display::Image* stripes() const { return stripes_; }
    const std::vector<engine::display::Image*>& wheels() const { return wheels_; }

private:
    void run();
    void moveStripes(float d);
    void slowDown(std::function<void()> then);

    engine::display::Image* stripes_;
    std::vector<engine::display::Image*> wheels_;
    double travelled_ = 0;
    bool completed_ = false;
    bool returning_ = false;
    float startX_ = 0;
};

}  // namespace game
