#pragma once
// One car on the car shelf: a touch button holding the car's body picture, its two wheel
// pictures and a spring at each wheel. A press lifts the car, a release lets it bounce back, and
// a release on the car picks it; the car takes every touch on its pictures itself. The body is
// the one picture of this car for the whole run: it is lent to the physics car at the pick and
// taken back, decorated, when the car returns.

#include <functional>
#include <memory>

#include "engine/display/Image.h"
#include "engine/display/Keeper.h"
#include "engine/display/Sprite.h"
#include "game/physics/CarBody.h"
#include "game/physics/CarData.h"
#include "game/physics/WheelBody.h"
#include "game/tools/display/EButton.h"

namespace engine::assets {
class AssetManager;
}
namespace engine::skeleton {
class SkeletonFactory;
}

namespace game {

class Conveyor;

class ShelfCar : public EButton {
public:
    ShelfCar(const engine::assets::AssetManager& assets,
             const engine::skeleton::SkeletonFactory* factory);
    ~ShelfCar() override;

    // The catalogue record of the car.
    std::shared_ptr<CarData> cardata;
    // The belt the car stands on.
    Conveyor* conveyor = nullptr;
    // Called when a release on the car picks it.
    std::function<void(ShelfCar&)> onSelect;

    // Makes the body from the record, starts its driver, and sets the wheels and springs.
    void setup(std::shared_ptr<CarData> record);
    // Takes the record's body back from wherever it is shown, at the tilt it had there, with
    // the record's wheel kinds. Throws std::logic_error when the body stands on no display
    // parent (whoever showed it last must leave it on its layer).
    void renew(std::shared_ptr<CarData> record);

    // The car's body picture, nullptr once it is gone.
    CarBody* body() const { return body_.get(); }
    engine::display::Sprite* holder() const { return holder_; }
    WheelBody* frontWheel() const { return frontWheel_; }
    WheelBody* rearWheel() const { return rearWheel_; }
    engine::display::Image* rearSpring() const { return rearSpring_; }
    engine::display::Image* frontSpring() const { return frontSpring_; }

    void touchDown() override;
    void touchRelease() override;
    void touchReleaseOutside() override;
    // A touch anywhere on the car, lifted or where it stands at rest, is the car's own: its
    // stickers and items answer touches in the garage only.
    engine::display::DisplayObject* hitTest(engine::render::Point local) override;

private:
    void setWheels(float drop);
    void fallBack();

    const engine::assets::AssetManager& assets_;
    const engine::skeleton::SkeletonFactory* factory_;
    engine::display::Sprite* holder_;
    engine::display::Keeper<CarBody> body_;
    WheelBody* frontWheel_ = nullptr;
    WheelBody* rearWheel_ = nullptr;
    engine::display::Image* rearSpring_ = nullptr;
    engine::display::Image* frontSpring_ = nullptr;
};

}  // namespace game
