#pragma once
// The iris cover of the level transitions: black everywhere but a round hole at its origin;
// scaled about its centre it opens or closes on the car.

#include "engine/display/Sprite.h"

namespace engine::assets {
class AssetManager;
}

namespace game {

class BlackHole : public engine::display::Sprite {
public:
    explicit BlackHole(const engine::assets::AssetManager& assets);
};

}  // namespace game
