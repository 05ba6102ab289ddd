#pragma once
// One slot of the HUD's gift counter: an empty box that shows a gift once the slot is filled.

#include "engine/display/Sprite.h"

namespace engine::assets {
class AssetManager;
}

namespace game {

class GiftHolder : public engine::display::Sprite {
public:
    explicit GiftHolder(const engine::assets::AssetManager& assets);

    // Shows the gift, growing in over the box.
    void fill();
    void empty();
    bool filled() const { return gift_ != nullptr; }

private:
    const engine::assets::AssetManager& assets_;
    engine::display::DisplayObject* gift_ = nullptr;
};

}  // namespace game
