#pragma once
// A picture the display list draws: a region of a GPU texture (a whole texture
// or one sub-texture of an atlas) with the frame it was trimmed from.

#include <memory>
#include <optional>

#include "engine/render/GpuTexture.h"
#include "engine/render/Rect.h"

namespace engine::render {

// Texture coordinates of a region: left, top, right, bottom in 0..1.
struct UvRect {
    float u0, v0, u1, v1;
};

class Texture {
public:
    Texture() = default;
    // The whole of `base`.
    explicit Texture(std::shared_ptr<GpuTexture> base);
    // `region` of `base` in its pixels; `frame` places the region inside the
    // untrimmed picture (x, y are minus the trimmed offset, as in atlas files).
    Texture(std::shared_ptr<GpuTexture> base, Rect region, std::optional<Rect> frame = {});

    explicit operator bool() const { return base_ != nullptr; }
    GpuTexture* base() const { return base_.get(); }
    const std::shared_ptr<GpuTexture>& sharedBase() const { return base_; }
    const Rect& region() const { return region_; }
    const std::optional<Rect>& frame() const { return frame_; }

    // The size of the untrimmed picture in points.
    float width() const { return frame_ ? frame_->width : region_.width; }
    float height() const { return frame_ ? frame_->height : region_.height; }

    // Where the region's pixels stand inside the untrimmed picture.
    Rect drawnRect() const;
    UvRect uv() const;

    bool operator==(const Texture& o) const {
        return base_ == o.base_ && region_ == o.region_ && frame_ == o.frame_;
    }

private:
    std::shared_ptr<GpuTexture> base_;
    Rect region_;
    std::optional<Rect> frame_;
};

}  // namespace engine::render
