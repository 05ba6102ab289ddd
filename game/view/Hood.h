#pragma once
// The level's head-up display: the gas and reverse pedals whose hold flags the car reads, the
// jump and exit buttons, the speedometer, the gift counter and the opening of the level-end
// window. Laid out at twice the visible screen and shown at half size.

#include <functional>

#include "engine/display/Image.h"
#include "engine/display/Keeper.h"
#include "engine/display/Sprite.h"
#include "engine/render/Rect.h"

namespace engine::assets {
class AssetManager;
}

namespace game {

class Final;
class GiftHood;
class JumpButton;
class Pedal;
class SimpleButton;
class Speedometer;

class Hood : public engine::display::Sprite {
public:
    // `screen` is the visible design stage (the root's screenSize).
    Hood(const engine::assets::AssetManager& assets, engine::render::Rect screen);
    ~Hood() override;

    bool gazPressed = false;
    bool backPressed = false;
    int sceneId = 0;  // for the analytics of the exit button and the window
    std::function<void()> jumpFunction;
    std::function<void()> exitFunction;
    std::function<void()> restartFunction;
    std::function<void()> nextLevelFunction;
    GiftHood* giftHood;

    // Lays the controls out for the screen size.
    void draw();
    // The speedometer shows the car's speed divided by 13.
    void unpdateCarSpeed(float carSpeed);
    // Covers the controls and opens the level-end window.
    void showFinal();
    // Back to the start of a scene: controls in place and live, pedals up, no gifts, no window.
    void clear();

    Pedal& gasPedal() const { return *gas_; }
    Pedal& reversePedal() const { return *back_; }
    JumpButton& jumpButton() const { return *jump_; }
    SimpleButton& exitButton() const { return *exit_; }
    Speedometer& speedometer() const { return *speedometer_; }
    Final& final() const { return *final_.get(); }
    // Whether the half-black cover lies over the controls.
    bool covered() const { return cover_.onDisplay(); }

private:
    void wirePedal(Pedal& pedal, bool Hood::*flag);
    void wireButtons();
    float exitY() const;

    float width_, height_;
    SimpleButton* exit_;
    JumpButton* jump_;
    Pedal* back_;
    Pedal* gas_;
    Speedometer* speedometer_;
    engine::display::Keeper<engine::display::Image> cover_;
    engine::display::Keeper<Final> final_;
};

}  // namespace game
