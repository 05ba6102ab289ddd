#pragma once
// A pooled star spark: taken from its pool with {scale, xspeed, yspeed and
// optionally color, a texture}, it flies on the animation clock, grows for
// 0.2 s, then shrinks, and goes back to its pool when its picture has shrunk
// away or after 2 s.

#include "engine/anim/IAnimatable.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "game/tools/pool/IPoolable.h"
#include "game/tools/pool/Params.h"

namespace engine::assets {
class AssetManager;
}

namespace game {

class Star : public engine::display::Sprite, public IPoolable, public engine::anim::IAnimatable {
public:
    // Where the default picture "starpart_05" comes from; set by the root.
    // Without it (or without that texture) the star shows an empty picture.
    static const engine::assets::AssetManager* assets;

    Star();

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
    double velocityX_ = 0;
    double velocityY_ = 0;
    double spin_ = 0;  // radians per second
};

}  // namespace game
