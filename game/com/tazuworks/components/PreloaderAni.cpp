/*
 * Sums the frame times in turned_ and works the angle out from the sum, so a slow frame skips bars
 * instead of slowing the spin.
 */
#include "game/com/tazuworks/components/PreloaderAni.h"

#include <any>
#include <cmath>
#include <numbers>

#include "game/com/tazuworks/components/OverlayPicture.h"

namespace game {

using engine::display::Event;

namespace {
constexpr int kSteps = 12;
}  // namespace

PreloaderAni::PreloaderAni() {
    setName("PreloaderAni");
    setMouseEnabled(false);
    setMouseChildren(false);
    auto* picture = addChild(overlayPicture("webpage", "spinner"));
    picture->setPivot(picture->width() / 2, picture->height() / 2);
    addEventListener(Event::ENTER_FRAME, [this, picture](Event& event) {
        turned_ += std::any_cast<double>(event.data());
        // Rounding down holds the picture still between steps: 0.3 seconds give 3.6, so step 3, a
        // quarter turn.
        double step = std::floor(turned_ * kSteps);
        picture->setRotation(float(step * 2 * std::numbers::pi / kSteps));
    });
}

}  // namespace game
