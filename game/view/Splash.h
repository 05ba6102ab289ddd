#pragma once
// A drop of water thrown up where the car enters water: it flies up under its own gravity,
// grows, then shrinks away, never sinking below the water's top, and removes itself from its
// plane when it has shrunk away or after 2 s. Each splash is made new; its maker places it, sets
// `startY` and adds it to a plane.

#include "engine/anim/IAnimatable.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace engine::assets {
class AssetManager;
}

namespace game {

class Splash : public engine::display::Sprite, public engine::anim::IAnimatable {
public:
    static constexpr double MAX_IMPULSE = 2;
    static constexpr double MAX_STEP = 0.16;  // longer steps count as this
    static constexpr double MAX_AGE = 2;
    static constexpr double GRAVITY = 200;  // points per second squared

    // A drop of size `size` thrown the harder the larger `impulse` (at most 2); on the clock.
    Splash(const engine::assets::AssetManager& assets, double size = 1, double impulse = 1);

    // The lowest y the drop may reach: the water's top.
    double startY = 0;

    double age() const { return age_; }
    double speedY() const { return speedY_; }
    const engine::display::Image& image() const { return *image_; }

    void advanceTime(double seconds) override;

private:
    // False once the drop has shrunk away.
    bool resize(double dt);
    void fly(double dt);

    engine::display::Image* image_;
    double size_;
    double age_ = 0;
    double speedX_, speedY_;  // points per second
    double spin_;             // radians per second
    bool growing_ = true;
};

}  // namespace game
