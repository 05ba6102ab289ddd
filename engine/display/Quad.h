#pragma once
// A filled rectangle of one colour, from (0, 0) to its width and height.

#include <cstdint>

#include "engine/display/DisplayObject.h"

namespace engine::display {

class Quad : public DisplayObject {
public:
    Quad(float width, float height, uint32_t color = 0xffffff);

    uint32_t color() const { return color_; }
    void setColor(uint32_t rgb) { color_ = rgb; }

    void render(render::Painter& painter, const render::Matrix& toStage,
                float parentAlpha) override;

protected:
    render::Rect localBounds() const override { return {0, 0, width_, height_}; }
    void stampContent(LookStamp& stamp) const override;
    void setSize(float width, float height) { width_ = width, height_ = height; }
    // Draws `rect` in this object's colour, blend mode and opacity.
    void drawRect(render::Painter& painter, const render::Matrix& toStage, float alpha,
                  const render::Rect& rect, const render::UvRect& uv,
                  render::GpuTexture* texture) const;

private:
    float width_, height_;
    uint32_t color_;
};

}  // namespace engine::display
