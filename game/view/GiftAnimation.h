#pragma once
// The motion shared by a level's gift and pickup views: the idle bounce of their picture and,
// once collected, the burst behind it and the view's rise and float-away.

#include <functional>
#include <memory>

#include "engine/anim/Timeline.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace engine::assets {
class AssetManager;
}

namespace game {

class GiftAnimation {
public:
    // Seconds from the touch to the end of the rise.
    static constexpr double RISE_END = 1.5;

    // Puts the hidden burst behind everything in `view` and starts `picture` bouncing.
    GiftAnimation(engine::display::Sprite& view, engine::display::DisplayObject& picture,
                  const engine::assets::AssetManager& assets);
    // A view taken down before its rise ended still has its onRisen called, at once.
    ~GiftAnimation();
    GiftAnimation(const GiftAnimation&) = delete;
    GiftAnimation& operator=(const GiftAnimation&) = delete;

    // Set once collected: the bounce does not start again.
    bool hastostop() const { return collected_ != nullptr; }
    // Stops the bounce; the picture settles, the burst spins out and fades, the view rises and
    // floats away, and `onRisen` runs once when the rise ends. The timeline, for the view's own
    // parts of the animation; nullptr when the view was collected before.
    engine::anim::Timeline* collect(std::function<void()> onRisen = {});

private:
    void bounce();
    void risen();

    engine::display::Sprite& view_;
    engine::display::DisplayObject& picture_;
    engine::display::Image* burst_;
    std::unique_ptr<engine::anim::Timeline> idle_;
    std::unique_ptr<engine::anim::Timeline> collected_;
    std::function<void()> onRisen_;
};

}  // namespace game
