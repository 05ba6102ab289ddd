#pragma once
// A persistent picture that display objects are painted into. It is never
// cleared unless asked; draws given together go into the GPU in one pass, and
// after each pass the changed pixels are copied back to main memory, so the
// paint survives a lost GPU context.

#include <functional>
#include <memory>

#include "engine/display/DisplayObject.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"

namespace engine::display {

class RenderTexture {
public:
    // A transparent picture of width x height pixels (one pixel per point).
    // Draws go through `painter`, or through a painter of its own when none is
    // given; never draw into it from inside a frame of another painter.
    RenderTexture(int width, int height, render::Painter* painter = nullptr);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int width() const { return gpu_->width(); }
    int height() const { return gpu_->height(); }
    // The picture, for an Image to show.
    const render::Texture& texture() const { return texture_; }
    // The copy in main memory.
    const render::Pixels& pixels() const { return gpu_->pixels(); }

    // Draws `object` as it would stand in its parent: its position, pivot,
    // scale, rotation, colour and blend mode, at its opacity times `alpha`.
    // An invisible object draws nothing.
    void draw(DisplayObject& object, float alpha = 1.0f);
    // The same with `matrix` in place of the object's own transform.
    void draw(DisplayObject& object, const render::Matrix& matrix, float alpha = 1.0f);
    // Runs `drawing`, whose draws then go into one pass (one batch where their
    // textures and blend modes allow).
    void drawBundled(const std::function<void()>& drawing);
    // Fills every pixel with a colour 0xRRGGBB at an opacity (default: transparent).
    void clear(uint32_t rgb = 0, float alpha = 0);

private:
    void beginPass();
    void endPass();

    std::shared_ptr<render::GpuTexture> gpu_;
    render::Texture texture_;
    std::unique_ptr<render::Painter> ownPainter_;
    render::Painter* painter_;
    int passDepth_ = 0;
};

}  // namespace engine::display
