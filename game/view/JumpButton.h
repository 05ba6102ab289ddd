#pragma once
// The jump button of the driving HUD: it jumps on the press, then takes no touches until 0.6 s
// after the finger has let go, so jumps come at least that far apart.

#include "game/view/HudButton.h"

namespace game {

class JumpButton : public HudButton {
public:
    explicit JumpButton(const engine::assets::AssetManager& assets);
    ~JumpButton() override;

    void touchDown() override;
    void touchRelease() override;
    void touchReleaseOutside() override;
    // Takes touches again at once (a new scene).
    void unlock();

private:
    void springBack();
};

}  // namespace game
