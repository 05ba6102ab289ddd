#pragma once
// A pooled dust puff: taken from its pool with {size (at most 1.5) and
// optionally direction, a point}, it drifts and spins on the animation clock,
// grows for 0.2 s, then shrinks, and goes back to its pool when it has shrunk
// away or after 2 s. Steps longer than 0.16 s count as 0.16 s.

#include "engine/anim/IAnimatable.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "game/tools/pool/IPoolable.h"
#include "game/tools/pool/Params.h"

namespace engine::assets {
class AssetManager;
}

namespace game {

class Dust : public engine::display::Sprite, public IPoolable, public engine::anim::IAnimatable {
public:
    // Where the picture "dust1" comes from; set by the root. Without it (or
    // without that texture) the puff shows an empty picture.
    static const engine::assets::AssetManager* assets;

    Dust();

    bool destroyed() const override { return destroyed_; }
    void renew(const Params& params) override;
    // Marks it free, takes it off the clock and back to its pool (out of its parent).
    void destroy() override;
    void advanceTime(double seconds) override;

    engine::display::Image& image() const { return *image_; }

private:
    engine::display::Image* image_;
    bool destroyed_ = true;
    bool growing_ = true;
    double age_ = 0;
    double size_ = 0;
    double speedX_ = 0;  // units per second
    double speedY_ = 0;
    double spin_ = 0;  // radians per second
};

}  // namespace game
