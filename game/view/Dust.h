#pragma once
// A pooled dust puff: taken from its pool with its Params, it drifts and
// spins on the animation clock, grows for 0.2 s, then shrinks, and goes back
// to its pool when it has shrunk away or after 2 s. Steps longer than 0.16 s
// count as 0.16 s.

#include <optional>

#include "engine/render/Point.h"
#include "game/tools/pool/Spark.h"

namespace engine::assets {
class AssetManager;
}

namespace game {

class Dust : public Spark {
public:
    struct Params {
        // The growth factor, at most 1.5.
        double size = 0;
        // Adds 3 × direction to the speed.
        std::optional<engine::render::Point> direction = {};
    };

    // Where the picture "dust1" comes from; set by the root. Without it (or
    // without that texture) the puff shows an empty picture.
    static const engine::assets::AssetManager* assets;

    Dust();

    void renew(const Params& params);

private:
    bool fly(double dt) override;

    double size_ = 0;
    double speedX_ = 0;  // units per second
    double speedY_ = 0;
    double spin_ = 0;  // radians per second
};

}  // namespace game
