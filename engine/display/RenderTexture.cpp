/*
 * Paints display objects into a texture that keeps its content between draws. Drawing and clearing
 * are bracketed by beginPass and endPass, whose depth counter lets draws nested in drawBundled
 * join the outer pass. The outermost endPass ends the target and reads the changed rectangle back.
 */
#include "engine/display/RenderTexture.h"

namespace engine::display {

RenderTexture::RenderTexture(int width, int height, render::Painter* painter)
    : gpu_(std::make_shared<render::GpuTexture>(
          render::Pixels(width > 0 ? width : 1, height > 0 ? height : 1))),
      texture_(gpu_),
      ownPainter_(painter ? nullptr : std::make_unique<render::Painter>()),
      painter_(painter ? painter : ownPainter_.get()) {}

RenderTexture::~RenderTexture() = default;

void RenderTexture::beginPass() {
    if (passDepth_++ == 0) painter_->beginTarget(*gpu_);
}

void RenderTexture::endPass() {
    // A bundle of two draws takes the depth through 1, 2, 1, 2, 1, 0, so the read-back happens
    // once.
    if (--passDepth_ > 0) return;
    render::Rect changed = painter_->endTarget();
    gpu_->readBack(changed);
}

void RenderTexture::draw(DisplayObject& object, float alpha) {
    draw(object, object.transformationMatrix(), alpha);
}

void RenderTexture::draw(DisplayObject& object, const render::Matrix& matrix, float alpha) {
    if (!object.visible()) return;
    beginPass();
    object.render(*painter_, matrix, alpha);
    endPass();
}

void RenderTexture::drawBundled(const std::function<void()>& drawing) {
    beginPass();
    drawing();
    endPass();
}

void RenderTexture::clear(uint32_t rgb, float alpha) {
    render::Painter::State replace;
    // Without blending the fill replaces the pixels; blended, the default opacity of 0 would leave
    // the old paint standing.
    replace.blend = render::BlendMode::None;
    beginPass();
    painter_->drawRect({}, {0, 0, float(width()), float(height())}, {0, 0, 1, 1}, rgb, alpha,
                       replace);
    endPass();
}

}  // namespace engine::display
