#include "engine/display/PixelMaskSprite.h"

#include <cmath>

#include "engine/render/GlContext.h"

namespace engine::display {

using render::BlendMode;
using render::GpuTexture;
using render::Matrix;
using render::Painter;
using render::Rect;

namespace {

void fill(Painter& painter, const Rect& area, BlendMode blend, GpuTexture* texture) {
    Painter::State state;
    state.blend = blend;
    state.texture = texture;
    painter.drawRect({}, area, {0, 0, 1, 1}, 0xffffff, texture ? 1.0f : 0.0f, state);
}

}  // namespace

PixelMaskSprite::~PixelMaskSprite() = default;

void PixelMaskSprite::setMask(std::unique_ptr<DisplayObject> mask) {
    mask_ = std::move(mask);
    stale_ = true;
}

void PixelMaskSprite::setAnimated(bool animated) {
    // Going back to the cached picture takes one more, so the cache holds the
    // content as it is now.
    if (animated_ && !animated) stale_ = true;
    animated_ = animated;
}

bool PixelMaskSprite::needsPicture(int width, int height) const {
    return animated_ || stale_ || !picture_ || picture_->width() != width ||
           picture_->height() != height || pictureGeneration_ != render::GlContext::generation();
}

void PixelMaskSprite::render(Painter& painter, const Matrix& toStage, float parentAlpha) {
    if (!mask_) {
        Sprite::render(painter, toStage, parentAlpha);
        return;
    }
    // The mask's bounds in this space; nothing shows outside them.
    Rect bounds = mask_->bounds(nullptr);
    float left = std::floor(bounds.left()), top = std::floor(bounds.top());
    int width = int(std::ceil(bounds.right() - left));
    int height = int(std::ceil(bounds.bottom() - top));
    if (width <= 0 || height <= 0) return;
    if (needsPicture(width, height)) makePicture(painter, {left, top, float(width), float(height)});
    Painter::State state;
    state.texture = picture_.get();
    state.blend = blendMode();
    painter.drawRect(toStage, pictureArea_, {0, 0, 1, 1}, 0xffffff, parentAlpha * alpha(), state);
}

void PixelMaskSprite::makePicture(Painter& painter, const Rect& area) {
    const int width = int(area.width), height = int(area.height);
    if (!picture_ || picture_->width() != width || picture_->height() != height) {
        picture_ = std::make_unique<GpuTexture>(render::Pixels(width, height));
        coverage_ = std::make_unique<GpuTexture>(render::Pixels(width, height));
    }
    const Matrix toPicture{1, 0, 0, 1, -area.x, -area.y};
    const Rect whole{0, 0, area.width, area.height};

    painter.beginTarget(*coverage_);
    fill(painter, whole, BlendMode::None, nullptr);
    if (mask_->visible())
        mask_->render(painter, mask_->transformationMatrix().then(toPicture), 1.0f);
    painter.endTarget();

    painter.beginTarget(*picture_);
    fill(painter, whole, BlendMode::None, nullptr);
    renderChildren(painter, toPicture, 1.0f);
    fill(painter, whole, BlendMode::Mask, coverage_.get());
    painter.endTarget();

    pictureArea_ = area;
    pictureGeneration_ = render::GlContext::generation();
    stale_ = false;
}

}  // namespace engine::display
