#pragma once
// A HUD control standing on a leg: a button picture centred on the control's origin that sinks
// when pressed and comes back when let go.

#include <string>

#include "engine/anim/Ease.h"
#include "engine/display/Image.h"
#include "game/tools/display/EButton.h"

namespace engine::assets {
class AssetManager;
}

namespace game {

class HudButton : public EButton {
public:
    // `picture` is the button, `picture` + "_leg" the leg, its top-left corner at (legX, 50).
    HudButton(const engine::assets::AssetManager& assets, const std::string& picture, float legX);

    engine::display::Image& button() const { return *button_; }

protected:
    // The button sinks to scale 0.9 and 16 units down.
    void sink();
    // The button comes back to scale 1 and its place.
    void comeBack(double seconds, engine::anim::Ease ease);

private:
    engine::display::Image* button_;
};

}  // namespace game
