#pragma once
// The one full-screen black cover with the running white car in front of it:
// the loading and fade cover of the start screen and of the level run.

#include "engine/display/Sprite.h"

namespace engine::assets {
class AssetManager;
}
namespace engine::display {
class Image;
}
namespace engine::skeleton {
class SkeletonFactory;
}

namespace game {

class CarWite;

class Black : public engine::display::Sprite {
public:
    Black(const engine::assets::AssetManager& assets,
          const engine::skeleton::SkeletonFactory* factory);

    // The picture overlaps every edge of w x h by 10; the car stands at (w/2, 0.66 h).
    void setSize(float w, float h);
    // Runs the white car; it shows exactly when `visible`.
    void start(bool visible = true);
    void stop();

    CarWite* car() const { return car_; }

private:
    engine::display::Image* picture_;
    CarWite* car_;
};

}  // namespace game
