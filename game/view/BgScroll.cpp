/*
 * Builds each background layer as one sprite holding a row of equal tiles, and then moves only
 * that sprite. Adding a layer records its sprite, parallax factors and tile width in layers_.
 * xOffset and yOffset walk that list at every camera move, and the wrap kept per layer lets a
 * short row stand in for an endless one. The camera's visible area decides when to wrap, so it
 * should be up to date before xOffset runs.
 */
#include "game/view/BgScroll.h"

#include <cmath>

#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "game/log.h"
#include "game/utils/Camera.h"

namespace game {

namespace {
constexpr float CLOUD_TILE_WIDTH = 800, CLOUD_RISE = 1.3f;
constexpr float BOT_SCALE_Y = 20, BOT_OVERLAP = 10;
constexpr int EXTRA_TILES = 3;
// Where the clouds of one tile stand (top-left corners, before the rise factor).
constexpr struct {
    float x, y;
} CLOUDS[] = {{100, -200}, {600, -400},  {300, -600},  {500, -750},
              {150, -950}, {500, -1200}, {250, -1450}, {340, -1700}};

// A width of 1000 with tiles of 800 gives floor(1.25) + 3 = 4 tiles. The extra ones cover the
// cut-off remainder, the tile partly left of the view, and a wrap that acts one call late.
int tileCount(float size, float tileWidth) {
    return int(std::floor(size / tileWidth)) + EXTRA_TILES;
}
}  // namespace

BgScroll::BgScroll(float sizeX, engine::display::Sprite& holder,
                   const engine::assets::AssetManager& assets, const Camera& camera)
    : sizeX_(sizeX), holder_(holder), assets_(assets), camera_(camera) {}

engine::display::Sprite& BgScroll::newLayer(const Layer& layer, float tileWidth) {
    auto* sprite = holder_.add<engine::display::Sprite>();
    layers_.push_back({sprite, layer.paralaxX, layer.paralaxY, layer.offsetY, tileWidth});
    return *sprite;
}

void BgScroll::addLayer(const std::string& textureName, const Layer& layer) {
    using engine::display::Image;
    auto texture = assets_.getTexture(textureName);
    auto bottom = layer.addBot ? assets_.getTexture(textureName + "_bot") : texture;
    float w = texture.width() * layer.scaleX + layer.overl;
    // This check stands before newLayer so that a rejected layer leaves no entry behind, and it
    // keeps tileCount from dividing by zero.
    if (w <= 0) {
        trace("background layer without its texture: " + textureName);
        return;
    }
    engine::display::Sprite& sprite = newLayer(layer, w);
    for (int i = 0, n = tileCount(sizeX_, w); i < n; ++i) {
        auto* tile = sprite.add<engine::display::Sprite>();
        tile->setPosition(float(i) * w, layer.offsetY);
        auto* image = tile->add<Image>(texture);
        image->setScaleX(layer.scaleX);
        image->setScaleY(layer.scaleY);
        if (!layer.addBot) continue;
        auto* bot = tile->add<Image>(bottom);
        bot->setScaleX(layer.scaleX);
        bot->setScaleY(BOT_SCALE_Y);
        // For a texture 100 high at scaleY 2 the lower picture starts at 190, so its first 10
        // units cover the seam.
        bot->setY(texture.height() * layer.scaleY - BOT_OVERLAP);
    }
}

void BgScroll::addLayerSprite(const Layer& layer) {
    auto cloud = assets_.getTexture("cloud");
    engine::display::Sprite& sprite = newLayer(layer, CLOUD_TILE_WIDTH);
    for (int i = 0, n = tileCount(sizeX_, CLOUD_TILE_WIDTH); i < n; ++i) {
        auto* tile = sprite.add<engine::display::Sprite>();
        tile->setPosition(float(i) * CLOUD_TILE_WIDTH, layer.offsetY);
        for (auto [x, y] : CLOUDS)
            tile->add<engine::display::Image>(cloud)->setPosition(x, CLOUD_RISE * y);
    }
}

// Keeps each layer's left edge between one tile width left of the view and the view's edge. With
// tiles of 800, left = 1000 and x = 100, wrap grows by 800 and the next call places the layer at
// 900. The sprite is set before the test, so a correction shows from the following call on, one
// tile per call.
void BgScroll::xOffset(float v) {
    float left = camera_.visibleArea.x;
    for (Placed& layer : layers_) {
        float x = v * layer.paralaxX + layer.wrap;
        layer.sprite->setX(x);
        if (x + layer.tileWidth < left)
            layer.wrap += layer.tileWidth;
        else if (x > left)
            layer.wrap -= layer.tileWidth;
    }
}

void BgScroll::yOffset(float v) {
    for (Placed& layer : layers_) layer.sprite->setY(v * layer.paralaxY + layer.offsetY);
}

void BgScroll::kill() {
    for (Placed& layer : layers_) holder_.removeChild(layer.sprite);
    // The entries hold plain pointers to the sprites just removed, so they must go too before
    // another offset call.
    layers_.clear();
}

}  // namespace game
