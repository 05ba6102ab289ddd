#pragma once
// A pedal of the driving HUD: held down while a finger is on it.

#include "game/view/HudButton.h"

namespace game {

class Pedal : public HudButton {
public:
    explicit Pedal(const engine::assets::AssetManager& assets);

    void touchDown() override;
    void touchRelease() override;
    void touchReleaseOutside() override;
};

}  // namespace game
