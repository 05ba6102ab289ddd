#pragma once
// A painting tool on the painting table, pressed like a button: its picture over a shadow, a
// colour layer tinted with the paint colour and, for cans, a label. Chosen, it tilts up with its
// shadow spread; the tool's origin is at its foot.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/display/Image.h"
#include "game/tools/display/EButton.h"

namespace engine::assets {
class AssetManager;
}

namespace game {

class DrawSelector : public EButton {
public:
    // Every tool's tint until a colour is picked.
    static constexpr uint32_t FIRST_COLOR = 0xCC3300;

    // The paint manager's tool type ("draw_brush", "draw_spray_4"...).
    const std::string type;
    uint32_t color = FIRST_COLOR;
    bool selected = false;
    // The owner's callback, told when the tool is touched.
    std::function<void(DrawSelector&)> onSellected;

    // Scales the shadow by `factor` (at rest).
    void setShadowScale(float factor = 1);
    void setColor(uint32_t rgb);
    // Tilts the tool up with its shadow spread (on) or stands it back (off), in 0.2 s.
    void select(bool on);
    // Chooses the tool before the owner's own touch listener sees the touch.
    void touchDown() override;
    // Puts a label picture under the tool picture, stretched to the label's width; an absent
    // texture adds nothing.
    void addImage(const std::string& texture);

    engine::display::Image& picture() const { return *can_; }
    engine::display::Image& colorImage() const { return *colorImage_; }
    engine::display::Image& shadow() const { return *shadow_; }
    // The label, or nullptr.
    engine::display::Image* label() const { return label_; }

protected:
    // The textures of a kind and where its colour layer lies.
    struct Look {
        const char* picture;
        const char* colorLayer;
        float shadowScale;
        bool colorUnderPicture;
    };
    DrawSelector(const engine::assets::AssetManager& assets, std::string type, const Look& look);

private:
    const engine::assets::AssetManager& assets_;
    engine::display::Image* shadow_;
    engine::display::Image* can_ = nullptr;
    engine::display::Image* colorImage_ = nullptr;
    engine::display::Image* label_ = nullptr;
    float shadowScale_ = 1;
};

}  // namespace game
