#pragma once
// The HUD's gift counter: three slots filled left to right as the scene's gifts are collected.

#include <array>

#include "engine/display/Sprite.h"

namespace engine::assets {
class AssetManager;
}

namespace game {

class GiftHolder;

class GiftHood : public engine::display::Sprite {
public:
    static constexpr int SLOTS = 3;

    explicit GiftHood(const engine::assets::AssetManager& assets);

    int count = 0;  // gifts counted in the scene, 0 to 3

    // Fills the next empty slot and counts it; nothing once three are counted.
    void addGift();
    // Empties every slot.
    void clear();
    const GiftHolder& slot(int i) const { return *slots_.at(size_t(i)); }

private:
    std::array<GiftHolder*, SLOTS> slots_{};
    int next_ = 0;
};

}  // namespace game
