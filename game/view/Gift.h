#pragma once
// A level's gift box: it bounces until the car drives through it, then flashes white, bursts,
// rises and floats away; the level counts it when the rise ends.

#include <functional>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "game/view/GiftAnimation.h"

namespace engine::assets {
class AssetManager;
}

namespace game {

class Gift : public engine::display::Sprite {
public:
    explicit Gift(const engine::assets::AssetManager& assets);

    // Whether it was collected.
    bool hastostop() const { return animation_.hastostop(); }
    // Plays the collected animation; `onRisen` runs once, when the rise ends, or at once should
    // the view be taken down before. Nothing when it was collected before.
    void stop(std::function<void()> onRisen);

private:
    engine::display::Image* gift_;
    engine::display::Image* white_;
    GiftAnimation animation_;
};

}  // namespace game
