#pragma once
// A windmill decoration: its pole and, on the pole's top, sails that turn clockwise on the
// animation clock. Destroying it takes it off the clock.

#include "engine/anim/IAnimatable.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace engine::assets {
class AssetManager;
}

namespace game {

class Malunelis : public engine::display::Sprite, public engine::anim::IAnimatable {
public:
    static constexpr double TURN_SPEED = 4;  // radians per second, clockwise on screen

    explicit Malunelis(const engine::assets::AssetManager& assets);

    const engine::display::Image& sails() const { return *sails_; }

    void advanceTime(double seconds) override;

private:
    engine::display::Image* sails_;
};

}  // namespace game
