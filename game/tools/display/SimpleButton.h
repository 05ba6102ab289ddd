#pragma once
// An image button: the image, centred on the button's origin, shrinks to the
// pressed scale while pressed (when `animate`), and one of two pulse loops can
// run on it. A press pauses a running loop; a release elsewhere starts it
// again from its beginning 0.5 s later, a release over the button leaves it
// paused for the button's action.

#include <memory>
#include <span>

#include "engine/anim/Ease.h"
#include "engine/anim/Timeline.h"
#include "engine/display/Image.h"
#include "engine/render/Texture.h"
#include "game/tools/display/EButton.h"

namespace game {

class SimpleButton : public EButton {
public:
    explicit SimpleButton(engine::render::Texture texture, bool animate = true,
                          float scale = 0.85f);
    ~SimpleButton() override;

    // Whether presses scale the image.
    bool animate;

    void setImage(engine::render::Texture texture);
    engine::display::Image& image() const { return *image_; }

    // The quick pulse (scale 1.2 and back, twice, for ever) on or off.
    void pulse(bool on) override;
    // The slow pulse (scale 0.8 and back in 3 s, for ever) on or off.
    void pulse2(bool on);

    void touchDown() override;
    void touchRelease() override;
    void touchReleaseOutside() override;

    struct PulseStep {
        float scale;
        double seconds;
        engine::anim::Ease ease;
    };

private:
    // Switches the loop on (built from `steps` the first time) or off.
    void switchLoop(bool on, std::span<const PulseStep> steps);
    void scaleImageTo(float scale);
    void resumeLater();
    void cancelResume();

    engine::display::Image* image_;
    float pressedScale_;
    std::unique_ptr<engine::anim::Timeline> loop_;
    bool loopOn_ = false;
};

}  // namespace game
