#pragma once
// The level's background: layers of repeated tiles that follow the camera at a fraction of its
// motion and wrap sideways without end.

#include <string>
#include <vector>

namespace engine::assets {
class AssetManager;
}
namespace engine::display {
class Sprite;
}

namespace game {

class Camera;

class BgScroll {
public:
    struct Layer {
        float paralaxX = 1, paralaxY = 1;
        float scaleX = 1, scaleY = 1;
        float offsetY = 0;
        float overl = -3;     // added to the tile width: negative values overlap the tiles
        bool addBot = false;  // continue each tile downwards with the "_bot" picture
    };

    // Covers a width of sizeX with layers placed into `holder`; wraps against `camera`'s view.
    BgScroll(float sizeX, engine::display::Sprite& holder,
             const engine::assets::AssetManager& assets, const Camera& camera);
    BgScroll(const BgScroll&) = delete;
    BgScroll& operator=(const BgScroll&) = delete;

    // A layer of repeated images of one texture, above the earlier layers.
    void addLayer(const std::string& textureName, const Layer& layer);
    // A layer of repeated cloud tiles; only the parallax factors and offsetY count.
    void addLayerSprite(const Layer& layer);

    // Places every layer for a view whose top-left corner is at that world x (wrapping) or y.
    void xOffset(float v);
    void yOffset(float v);
    // Removes and disposes every layer.
    void kill();

    struct Placed {
        engine::display::Sprite* sprite;
        float paralaxX, paralaxY, offsetY, tileWidth;
        float wrap = 0;
    };
    const std::vector<Placed>& layers() const { return layers_; }

private:
    engine::display::Sprite& newLayer(const Layer& layer, float tileWidth);

    float sizeX_;
    engine::display::Sprite& holder_;
    const engine::assets::AssetManager& assets_;
    const Camera& camera_;
    std::vector<Placed> layers_;
};

}  // namespace game
