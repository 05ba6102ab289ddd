/*
 * Stacks a button picture on a leg and moves only the picture, so the leg stands still while the
 * button sinks and returns. Subclasses such as JumpButton call sink() and comeBack() from their
 * touch handlers.
 */
#include "game/view/HudButton.h"

#include "engine/anim/TweenManager.h"
#include "engine/assets/AssetManager.h"
#include "game/tools/display/DisplayObjectUtil.h"

namespace game {

using engine::anim::Prop;

namespace {
constexpr float LEG_Y = 50, SUNK_SCALE = 0.9f, SUNK_Y = 16;
constexpr double SINK_SECONDS = 0.2;
}  // namespace

HudButton::HudButton(const engine::assets::AssetManager& assets, const std::string& picture,
                     float legX) {
    // Added first, so the button covers it.
    add<engine::display::Image>(assets.getTexture(picture + "_leg"))->setPosition(legX, LEG_Y);
    button_ = add<engine::display::Image>(assets.getTexture(picture));
    DisplayObjectUtil::centre(*button_);
}

void HudButton::sink() {
    engine::anim::TweenManager::shared().to(*button_, SINK_SECONDS,
                                            {.to = {{Prop::scale, SUNK_SCALE}, {Prop::y, SUNK_Y}}});
}

// The caller picks the motion: JumpButton springs back in 0.8 s with ElasticOut.
void HudButton::comeBack(double seconds, engine::anim::Ease ease) {
    engine::anim::TweenManager::shared().to(*button_, seconds,
                                            {.to = {{Prop::scale, 1}, {Prop::y, 0}}, .ease = ease});
}

}  // namespace game
