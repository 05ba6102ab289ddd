/*
 * Shows a sprite's children through the coverage of a mask, by way of cached textures. Rendering
 * takes the mask's bounds in whole pixels, refreshes the coverage and then the picture where
 * needed, and draws the picture as one rectangle. The order matters, as the picture is multiplied
 * by the coverage. Stamps of the mask and the children tell which of the two is out of date.
 * Without a mask it renders as a plain sprite.
 */
#include "engine/display/PixelMaskSprite.h"

#include <cmath>
#include <utility>

#include "engine/render/GlContext.h"

namespace engine::display {

using render::BlendMode;
using render::GpuTexture;
using render::Matrix;
using render::Painter;
using render::Rect;

namespace {

// Without a texture the alpha is 0, which with BlendMode::None clears the area to transparent.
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
    // The cached picture is otherwise kept while not animated, so a new mask would go unseen.
    stale_ = true;
}

void PixelMaskSprite::setAnimated(bool animated) {
    // Going back to the cached picture takes one more, so the cache holds the
    // content as it is now.
    if (animated_ && !animated) stale_ = true;
    animated_ = animated;
}

void PixelMaskSprite::stampContent(LookStamp& stamp) const {
    Sprite::stampContent(stamp);
    stamp.word(mask_ != nullptr);
    if (mask_) mask_->stampLook(stamp);
    // Both flags steer whether refresh() looks for changes, so they count towards what is drawn.
    stamp.word(animated_);
    stamp.word(stale_);
}

PixelMaskSprite::Copied PixelMaskSprite::make(int width, int height) {
    return {std::make_unique<GpuTexture>(render::Pixels(width, height)),
            std::make_unique<GpuTexture>(render::Pixels(width, height))};
}

// Whether the textures are to be made: none yet, another size, or a lost context.
bool PixelMaskSprite::fresh(int width, int height) const {
    // One texture's size speaks for all four, since refresh() makes them together.
    const GpuTexture* made = picture_.used.get();
    return !made || made->width() != width || made->height() != height ||
           pictureGeneration_ != render::GlContext::generation();
}

std::optional<Rect> PixelMaskSprite::area() const {
    Rect bounds = mask_->bounds(nullptr);
    // Rounds outwards so that partly covered edge pixels are kept: from 2.3 to 10.6, left is 2 and
    // width is ceil(8.6) = 9.
    float left = std::floor(bounds.left()), top = std::floor(bounds.top());
    int width = int(std::ceil(bounds.right() - left));
    int height = int(std::ceil(bounds.bottom() - top));
    if (width <= 0 || height <= 0) return std::nullopt;
    return Rect{left, top, float(width), float(height)};
}

// Nothing shows outside the mask's bounds.
void PixelMaskSprite::render(Painter& painter, const Matrix& toStage, float parentAlpha) {
    if (!mask_) {
        Sprite::render(painter, toStage, parentAlpha);
        return;
    }
    auto shown = area();
    if (!shown) return;
    // Must come before picture_.used is read, as it may replace the textures.
    refresh(painter, *shown);
    Painter::State state;
    state.texture = picture_.used.get();
    state.blend = blendMode();
    painter.drawRect(toStage, pictureArea_, {0, 0, 1, 1}, 0xffffff, parentAlpha * alpha(), state);
}

// Makes again what no longer shows the mask and the children as they are: the coverage when the
// mask changed, the picture when the coverage or the children did.
void PixelMaskSprite::refresh(Painter& painter, const Rect& area) {
    const int width = int(area.width), height = int(area.height);
    const bool remade = fresh(width, height);
    // While not animated, changes to the mask or children are not even looked for. The old picture
    // then stays, along with the area it was drawn for.
    if (!remade && !animated_ && !stale_) return;
    if (remade) {
        picture_ = make(width, height);
        coverage_ = make(width, height);
        pictureGeneration_ = render::GlContext::generation();
    }
    // Moves the area's top left corner to the texture's origin.
    const Matrix toPicture{1, 0, 0, 1, -area.x, -area.y};
    scratch_.clear();
    mask_->stampLook(scratch_);
    // New textures hold no drawing yet, so equal stamps do not count after a remake.
    const bool maskChanged = remade || scratch_ != maskStamp_;
    if (maskChanged) {
        std::swap(maskStamp_, scratch_);
        drawCoverage(painter, toPicture);
    }
    scratch_.clear();
    // Stamps the children through the base version, as the mask has its own stamp and stale_ would
    // make this one differ after each refresh.
    Sprite::stampContent(scratch_);
    if (maskChanged || stale_ || scratch_ != contentStamp_) {
        std::swap(contentStamp_, scratch_);
        drawPicture(painter, toPicture);
    }
    pictureArea_ = area;
    stale_ = false;
}

void PixelMaskSprite::drawCoverage(Painter& painter, const Matrix& toPicture) {
    GpuTexture& drawn = *coverage_.drawn;
    painter.beginTarget(drawn);
    fill(painter, {0, 0, float(drawn.width()), float(drawn.height())}, BlendMode::None, nullptr);
    // The mask is rendered directly, so its visibility is tested here. A hidden mask leaves the
    // coverage empty.
    if (mask_->visible())
        mask_->render(painter, mask_->transformationMatrix().then(toPicture), 1.0f);
    painter.endTarget();
    painter.copyTarget(drawn, *coverage_.used);
}

void PixelMaskSprite::drawPicture(Painter& painter, const Matrix& toPicture) {
    GpuTexture& drawn = *picture_.drawn;
    const Rect whole{0, 0, float(drawn.width()), float(drawn.height())};
    painter.beginTarget(drawn);
    fill(painter, whole, BlendMode::None, nullptr);
    renderChildren(painter, toPicture, 1.0f);
    // Applied after the children, so that the coverage cuts the finished picture and not each
    // child by itself.
    fill(painter, whole, BlendMode::Mask, coverage_.used.get());
    painter.endTarget();
    // Drawing goes to one texture and reading to the other, so render() sees the new picture only
    // after this copy.
    painter.copyTarget(drawn, *picture_.used);
}

}  // namespace engine::display
