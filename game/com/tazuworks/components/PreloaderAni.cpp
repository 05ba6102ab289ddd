#include "game/com/tazuworks/components/PreloaderAni.h"

#include <cmath>
#include <numbers>

#include "engine/display/Image.h"
#include "game/com/tazuworks/components/ComponentArt.h"

namespace game {

using engine::display::Event;
using engine::display::Image;

namespace {
constexpr int kDots = 12;
constexpr float kRadius = 40, kDot = 14;
constexpr float kStep = 2 * std::numbers::pi_v<float> / kDots;
}  // namespace

PreloaderAni::PreloaderAni() {
    setName("PreloaderAni");
    setMouseEnabled(false);
    setMouseChildren(false);
    auto dot = ComponentArt::roundedRect(int(kDot), int(kDot), kDot / 2, 0xffffff);
    for (int i = 0; i < kDots; ++i) {
        auto* image = add<Image>(dot);
        float angle = float(i) * kStep;
        image->setPosition(std::cos(angle) * kRadius - kDot / 2,
                           std::sin(angle) * kRadius - kDot / 2);
        image->setAlpha(float(i + 1) / kDots);
    }
    addEventListener(Event::ENTER_FRAME, [this](Event&) { setRotation(rotation() + kStep); });
}

}  // namespace game
