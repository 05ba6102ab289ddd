#pragma once
// A level pickup: a still locked garage choice shown bouncing among rising sparkles until the car
// drives through it, which unlocks the choice; then it bursts, rises and floats away.

#include <string>

#include "engine/display/Sprite.h"
#include "game/particles/NewItemParticle.h"
#include "game/tools/pool/ParticleSystem.h"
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
    // Stops the sparkles and plays the collected animation; nothing more when it was collected
    // before.
    void stop();

    using Sparkle = ParticleSystem<NewItemParticle>;
    Sparkle& sparkle() const { return *sparkle_; }

private:
    void addPicture(const engine::assets::AssetManager& assets);
    void addItem(const engine::assets::AssetManager& assets);
    void addCan(const engine::assets::AssetManager& assets);

    engine::display::Sprite* holder_;
    Sparkle* sparkle_;  // above the holder
    GiftAnimation animation_;
};

}  // namespace game
