/*
 * Fills a rectangle with copies of a texture at its own size, row by row from the top-left corner,
 * cutting the last column and row to fit. Negative sizes become 0, which draws nothing.
 */
#include "engine/overlay/TiledFill.h"

#include <algorithm>

namespace engine::overlay {

TiledFill::TiledFill(render::Texture tile, float width, float height)
    : tile_(std::move(tile)), width_(std::max(0.0f, width)), height_(std::max(0.0f, height)) {}

void TiledFill::setFillSize(float width, float height) {
    width_ = std::max(0.0f, width), height_ = std::max(0.0f, height);
}

void TiledFill::stampContent(display::LookStamp& stamp) const {
    stamp.texture(tile_);
    stamp.number(width_);
    stamp.number(height_);
}

void TiledFill::render(render::Painter& painter, const render::Matrix& toStage, float parentAlpha) {
    float tw = tile_.region().width, th = tile_.region().height;
    // A tile without width or height would also keep the loops below from ever advancing.
    if (!tile_ || tw <= 0 || th <= 0) return;
    render::UvRect uv = tile_.uv();
    render::Painter::State state;
    state.texture = tile_.base();
    state.blend = blendMode();
    float alpha = parentAlpha * this->alpha();
    for (float y = 0; y < height_; y += th) {
        float h = std::min(th, height_ - y);
        float v1 = uv.v0 + (uv.v1 - uv.v0) * (h / th);
        for (float x = 0; x < width_; x += tw) {
            // The texture range shrinks with the rectangle, so edge tiles are cropped, not
            // squeezed: width 100 with 40 wide tiles ends in a 20 wide piece showing the tile's
            // left half.
            float w = std::min(tw, width_ - x);
            float u1 = uv.u0 + (uv.u1 - uv.u0) * (w / tw);
            painter.drawRect(toStage, {x, y, w, h}, {uv.u0, uv.v0, u1, v1}, 0xffffff, alpha, state);
        }
    }
}

}  // namespace engine::overlay
