/*
 * Sinks the button on a press and eases it back over 0.2 s on a release, whether on or off it.
 */
#include "game/view/Pedal.h"

namespace game {

namespace {
constexpr float LEG_X = -40;
constexpr double BACK_SECONDS = 0.2;
}  // namespace

Pedal::Pedal(const engine::assets::AssetManager& assets)
    : HudButton(assets, "button_drivepedal", LEG_X) {}

void Pedal::touchDown() { sink(); }
void Pedal::touchRelease() { comeBack(BACK_SECONDS, engine::anim::Ease::QuadOut); }
void Pedal::touchReleaseOutside() { touchRelease(); }

}  // namespace game
