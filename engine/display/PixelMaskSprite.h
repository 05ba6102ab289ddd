#pragma once
// A container whose children show only where its mask object is opaque (soft
// edges and partial opacity included). The clipped picture is made off screen
// in the container's own space and then either kept up with the content
// (animated) or kept and reused until asked for again.

#include <memory>
#include <optional>

#include "engine/display/LookStamp.h"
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

    // Animated: every frame shows the content as it is, the picture made again
    // in each frame where the children or the mask look different from the
    // last picture's (a still content costs one draw). Not animated (the
    // default): it is made once and reused until `update` or a switch back.
    bool isAnimated() const { return animated_; }
    void setAnimated(bool animated);
    // Makes the clipped picture once more at the next frame.
    void update() { stale_ = true; }
    // The clipped picture last made, as shown (nullptr before the first); its content id tells
    // when it was made again.
    const render::GpuTexture* picture() const { return picture_.used.get(); }

    void render(render::Painter& painter, const render::Matrix& toStage,
                float parentAlpha) override;

protected:
    // The children and the mask, and whether the picture will be made again.
    void stampContent(LookStamp& stamp) const override;

private:
    // The mask's bounds in this space, in whole pixels; nothing when they are empty.
    std::optional<render::Rect> area() const;
    bool fresh(int width, int height) const;
    void refresh(render::Painter& painter, const render::Rect& area);
    void drawCoverage(render::Painter& painter, const render::Matrix& toPicture);
    void drawPicture(render::Painter& painter, const render::Matrix& toPicture);

    std::unique_ptr<DisplayObject> mask_;
    // Each drawn into and used through a copy (see Painter::copyTarget).
    struct Copied {
        std::unique_ptr<render::GpuTexture> drawn, used;
    };
    static Copied make(int width, int height);

    Copied picture_;   // the clipped content
    Copied coverage_;  // the mask drawn alone
    render::Rect pictureArea_;
    unsigned pictureGeneration_ = 0;
    // What the coverage and the picture were made from, and a scratch stamp.
    LookStamp maskStamp_, contentStamp_, scratch_;
    bool animated_ = false;
    bool stale_ = true;
};

}  // namespace engine::display
