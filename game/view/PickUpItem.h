#pragma once
// A level pickup: a still locked garage choice shown bouncing until the car drives through it,
// which unlocks the choice; then it bursts, rises and floats away.

#include <string>

#include "engine/display/Sprite.h"
#include "game/view/GiftAnimation.h"

namespace engine::assets {
class AssetManager;
}

namespace game {

class PickUpItem : public engine::display::Sprite {
public:
    // `type` is the unlock key; its first three letters choose the picture.
    PickUpItem(const engine::assets::AssetManager& assets, std::string type);

    const std::string type;

    // Whether it was collected.
    bool hastostop() const { return animation_.hastostop(); }
    // Plays the collected animation; nothing when it was collected before.
    void stop();

private:
    void addPicture(const engine::assets::AssetManager& assets);
    void addCan(const engine::assets::AssetManager& assets);

    engine::display::Sprite* holder_;
    GiftAnimation animation_;
};

}  // namespace game
