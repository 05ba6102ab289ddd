#pragma once
// The strip of 31 paint colours on the painting table, with a marker over the picked cell. Its
// colours are read from the palette picture, decoded in the background; until then touches pick
// nothing and the palette has no colour.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/assets/BitmapDecoder.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace engine::assets {
class AssetManager;
}

namespace game {

class Palette : public engine::display::Sprite {
public:
    static constexpr int COLORS = 31;
    // The cells' width along the strip.
    static constexpr float CELL = 16;

    // Shows the strip and starts decoding the byte asset "palete_bitmap".
    explicit Palette(const engine::assets::AssetManager& assets);

    // Receives each picked colour (0xRRGGBB).
    std::function<void(uint32_t)> updateColor;
    // The first colour once decoded, 0 before.
    uint32_t color = 0;

    // The cell under a point `x` along the strip, in the strip picture's space.
    static int cellAt(float x);
    // Reads the colours from the decoded palette picture and picks the first one; an empty
    // picture leaves the palette without colours.
    void sample(const engine::assets::Bitmap& picture);
    // Picks the cell under `x` (the strip picture's space): the marker moves onto it and the
    // colour goes to `updateColor`. Nothing before the colours are read.
    void pick(float x);

    const std::vector<uint32_t>& colors() const { return colors_; }
    engine::display::Image& strip() const { return *strip_; }
    engine::display::Image& marker() const { return *marker_; }

private:
    void pickCell(int cell);

    engine::display::Image* strip_;
    engine::display::Image* marker_;
    std::vector<uint32_t> colors_;
    engine::assets::BitmapDecoder decoder_;
};

}  // namespace game
