#pragma once
// A rocket's flame: one image of its texture pointing left from its pivot, as tall as its size
// factor and flickering in width while it is on the animation clock. The item scales the whole
// flame to grow and shrink it.

#include "engine/anim/IAnimatable.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/render/Texture.h"

namespace game {

class Flame : public engine::display::Sprite, public engine::anim::IAnimatable {
public:
    static constexpr float PIVOT_X = 100;
    static constexpr float PIVOT_Y = 16;
    // The width changes this often, to `scaleSize` times 0.7 to 1.
    static constexpr double FLICKER_SECONDS = 0.05;

    explicit Flame(engine::render::Texture texture, float scaleSize = 1);

    const float scaleSize;

    void advanceTime(double seconds) override;
    engine::display::Image& image() const { return *image_; }

private:
    engine::display::Image* image_;
    double gathered_ = 0;
};

}  // namespace game
