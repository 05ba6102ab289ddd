#include "game/com/tazuworks/components/Pause.h"

#include "engine/display/Stage.h"
#include "engine/overlay/PointerEvent.h"
#include "game/com/tazuworks/components/OverlayPicture.h"
#include "game/com/tazuworks/components/ScreenFit.h"

namespace game {

Pause::Pause(std::function<void()> resume) : resume_(std::move(resume)) {
    setName("pause");
    stop();
    ScreenFit::addBackdrop(*this);
    auto* image = addPart("image", overlayPicture("pause", "image"));
    image->setPivot(image->width() / 2, image->height() / 2);
    addEventListener(engine::overlay::PointerEvent::CLICK, [this](engine::display::Event&) {
        if (auto callback = resume_) callback();  // the host may take the overlay off
    });
}

// The picture covers the screen: fitted by its height when it is flatter than the screen, by its
// width otherwise, in the overlay's units.
void Pause::center(float dpi) {
    const float scale = ScreenFit::fit(*this, dpi);
    if (scale == 0) return;
    auto* image = part("image");
    image->setScale(1);
    image->setVisible(false);
    const float w = image->width(), h = image->height();
    if (w <= 0 || h <= 0) return;
    const engine::display::Stage& on = *stage();
    const float screenW = on.stageWidth() / scale, screenH = on.stageHeight() / scale;
    image->setScale(w / h > screenW / screenH ? screenH / h : screenW / w);
}

}  // namespace game
