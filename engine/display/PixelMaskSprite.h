#pragma once
// A container whose children show only where its mask object is opaque (soft
// edges and partial opacity included). The clipped picture is made off screen
// in the container's own space and then either made afresh every frame
// (animated) or kept and reused until asked for again.

#include <memory>

#include "engine/display/Sprite.h"
#include "engine/render/GpuTexture.h"

namespace engine::display {

class PixelMaskSprite : public Sprite {
public:
    PixelMaskSprite() = default;
    ~PixelMaskSprite() override;

    // The mask, placed in this container's space; it is owned here and is not
    // a child (it neither shows nor takes touches). nullptr: no clipping.
    void setMask(std::unique_ptr<DisplayObject> mask);
    DisplayObject* mask() const { return mask_.get(); }

    // Animated: the clipped picture is made every frame. Not animated (the
    // default): it is made once and reused until `update` or a switch back.
    bool isAnimated() const { return animated_; }
    void setAnimated(bool animated);
    // Makes the clipped picture once more at the next frame.
    void update() { stale_ = true; }

    void render(render::Painter& painter, const render::Matrix& toStage,
                float parentAlpha) override;

private:
    bool needsPicture(int width, int height) const;
    void makePicture(render::Painter& painter, const render::Rect& area);

    std::unique_ptr<DisplayObject> mask_;
    std::unique_ptr<render::GpuTexture> picture_;   // the clipped content
    std::unique_ptr<render::GpuTexture> coverage_;  // the mask drawn alone
    render::Rect pictureArea_;
    unsigned pictureGeneration_ = 0;
    bool animated_ = false;
    bool stale_ = true;
};

}  // namespace engine::display
