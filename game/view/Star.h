#pragma once
// A pooled star spark: taken from its pool with its Params, it flies on the
// animation clock, grows for 0.2 s, then shrinks, and goes back to its pool
// when its picture has shrunk away or after 2 s.

#include <optional>

#include "engine/render/Texture.h"
#include "game/tools/pool/Spark.h"

namespace engine::assets {
class AssetManager;
}

namespace game {

class Star : public Spark {
public:
    struct Params {
        // The image starts at 0.5 × scale; the speed is multiplied by it.
        double scale = 1;
        // The star moves by 1.3 × speed × scale × seconds.
        double speedX = 0;
        double speedY = 0;
        // The picture in place of "starpart_05".
        std::optional<engine::render::Texture> color = {};
    };

    // Where the default picture "starpart_05" comes from; set by the root.
    // Without it (or without that texture) the star shows an empty picture.
    static const engine::assets::AssetManager* assets;

    Star();

    void renew(const Params& params);

private:
    bool fly(double dt) override;

    double velocityX_ = 0;
    double velocityY_ = 0;
    double spin_ = 0;  // radians per second
};

}  // namespace game
