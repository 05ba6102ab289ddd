#pragma once
// A lava bubble decoration: a dome that swells out of the lava and bursts back to a flat spot,
// over and over. Each bubble waits its own start delay once and its own pause before every
// swell, so bubbles made together pulse out of step. Destroying it ends its animation.

#include <memory>

#include "engine/anim/Timeline.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace engine::assets {
class AssetManager;
}

namespace game {

class LavaBuble : public engine::display::Sprite {
public:
    static constexpr float START_SCALE_X = 0.2f, START_SCALE_Y = 0.02f;

    explicit LavaBuble(const engine::assets::AssetManager& assets);

    const engine::display::Image& image() const { return *image_; }
    // The seconds before every swell, drawn once for this bubble.
    double pause() const { return pause_; }

private:
    // Starts the endless swelling, each cycle from the flat starting spot.
    void pulse();

    engine::display::Image* image_;
    double pause_;
    std::unique_ptr<engine::anim::Timeline> timeline_;
};

}  // namespace game
