#pragma once
// One scene button of the map: a pin with the scene's icon, hidden until the scene shows, and up
// to three gift badges in an arc over its head, drawn above the pin. It opens still or with a
// burst of stars, wobbles while it waits to be played, and answers presses by shrinking the pin.

#include <array>
#include <memory>
#include <string>

#include "engine/anim/Timeline.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "game/tools/display/EButton.h"

namespace engine::assets {
class AssetManager;
}

namespace game {

class MapButton : public EButton {
public:
    static constexpr int MAX_GIFTS = 3;
    static constexpr int SPARKS = 15;

    MapButton(const engine::assets::AssetManager& assets, int index);
    ~MapButton() override;

    // The scene this button leads to.
    int index() const { return index_; }
    // Set once the button has been opened with show().
    bool isOpen() const { return isOpen_; }
    // The number of badges shown.
    int giftCount() const { return giftCount_; }
    bool wobbling() const { return wobble_ != nullptr; }

    void setIcon(const std::string& texture);
    // Opens the button; with animation the pin grows in, a flag sound plays and stars burst.
    void show(bool animation = true);
    // Shows the pin and `count` badges at once, at full size.
    void showStill(int count = 0);
    // Raises the badges to `count` (never lowers them), popping each one in when animated.
    void showGift(int count, bool animate = true);
    // Starts a new wobble of the pin, or ends a running one and levels the pin.
    void highlight(bool on);

    void touchDown() override;
    void touchRelease() override;
    void touchReleaseOutside() override;

    engine::display::Sprite& pin() const { return *pin_; }
    engine::display::Image& badge(int i) const { return *badges_.at(size_t(i)); }

private:
    void burst();
    void placeBadges(int count);
    void scalePinTo(float scale);

    const engine::assets::AssetManager& assets_;
    int index_;
    engine::display::Sprite* pin_;
    std::array<engine::display::Image*, MAX_GIFTS> badges_{};
    std::unique_ptr<engine::anim::Timeline> wobble_;
    bool isOpen_ = false;
    int giftCount_ = 0;
};

}  // namespace game
