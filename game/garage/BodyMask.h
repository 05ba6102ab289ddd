#pragma once
// The car body's silhouette for the items table: whether a point of the body's mask container
// lies on the body, and where an item dropped just off the body snaps onto it. The silhouette is
// decoded in the background from the byte asset "bus_mask_bitmap"; until then nothing hits.

#include <optional>

#include "engine/assets/Bitmap.h"
#include "engine/assets/BitmapDecoder.h"
#include "engine/render/Point.h"

namespace engine::assets {
class AssetManager;
}

namespace game {

class BodyMask {
public:
    static constexpr int WIDTH = 718, HEIGHT = 412;
    // How far a snap reaches: STEPS steps of STEP units towards the body.
    static constexpr float STEP = 8;
    static constexpr int STEPS = 10;

    // Starts decoding the silhouette; without the asset the mask stays empty.
    explicit BodyMask(const engine::assets::AssetManager& assets);

    // Draws a decoded silhouette into the mask, its top-left corner at the origin.
    void draw(const engine::assets::Bitmap& picture);
    // Inside the mask, on a pixel of at least half opacity.
    bool hit(engine::render::Point p) const;
    // The shift that carries a point that missed onto the body, searching towards the body's
    // middle (straight up from below the body); none when the body is out of reach.
    std::optional<engine::render::Point> snap(engine::render::Point p) const;

private:
    engine::assets::Bitmap mask_{WIDTH, HEIGHT};
    engine::assets::BitmapDecoder decoder_;
};

}  // namespace game
