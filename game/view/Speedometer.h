#pragma once
// The HUD's speed dial: a needle that moves a fifth of the way towards the shown value each frame.

#include "engine/display/Sprite.h"

namespace engine::assets {
class AssetManager;
}
namespace engine::display {
class Image;
}

namespace game {

class Speedometer : public engine::display::Sprite {
public:
    explicit Speedometer(const engine::assets::AssetManager& assets);

    // Moves the needle towards `value`, held between 0 and 100; once per frame.
    void updateSpeed(float value);
    float needleAngle() const;

private:
    engine::display::Image* needle_;
    float smoothed_ = 0;
};

}  // namespace game
