/*
 * Turns a region of a shared GPU texture into the rectangle and texture coordinates needed to draw
 * it.
 */
#include "engine/render/Texture.h"

namespace engine::render {

Texture::Texture(std::shared_ptr<GpuTexture> base)
    : base_(std::move(base)), region_{0, 0, float(base_->width()), float(base_->height())} {}

Texture::Texture(std::shared_ptr<GpuTexture> base, Rect region, std::optional<Rect> frame)
    : base_(std::move(base)), region_(region), frame_(frame) {}

Rect Texture::drawnRect() const {
    if (!frame_) return {0, 0, region_.width, region_.height};
    // A frame x of -5 puts the region 5 points from the left.
    return {-frame_->x, -frame_->y, region_.width, region_.height};
}

UvRect Texture::uv() const {
    float w = float(base_->width()), h = float(base_->height());
    return {region_.x / w, region_.y / h, region_.right() / w, region_.bottom() / h};
}

}  // namespace engine::render
