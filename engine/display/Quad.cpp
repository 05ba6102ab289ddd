/*
 * Draws one coloured rectangle: render and drawRect form a single path to the painter, so colour
 * and blend mode are applied in one place.
 */
#include "engine/display/Quad.h"

namespace engine::display {

Quad::Quad(float width, float height, uint32_t color)
    : width_(width), height_(height), color_(color) {}

void Quad::render(render::Painter& painter, const render::Matrix& toStage, float parentAlpha) {
    drawRect(painter, toStage, parentAlpha * alpha(), localBounds(), {0, 0, 1, 1}, nullptr);
}

void Quad::stampContent(LookStamp& stamp) const {
    stamp.number(width_);
    stamp.number(height_);
    stamp.word(color_);
}

// `alpha` is the final opacity: render has already multiplied in alpha(), so doing it here again
// would apply it twice.
void Quad::drawRect(render::Painter& painter, const render::Matrix& toStage, float alpha,
                    const render::Rect& rect, const render::UvRect& uv,
                    render::GpuTexture* texture) const {
    render::Painter::State state;
    state.texture = texture;
    state.blend = blendMode();
    painter.drawRect(toStage, rect, uv, color_, alpha, state);
}

}  // namespace engine::display
