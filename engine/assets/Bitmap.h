#pragma once
// A picture in main memory that the game reads and composes: premultiplied
// RGBA pixels with reads of colour and opacity at a pixel, drawing of one
// bitmap into another, and a texture made from it.

#include <cstdint>

#include "engine/render/Matrix.h"
#include "engine/render/Pixels.h"
#include "engine/render/Texture.h"

namespace engine::assets {

class Bitmap {
public:
    // An empty bitmap (no pixels).
    Bitmap() = default;
    // A transparent bitmap.
    Bitmap(int width, int height);
    explicit Bitmap(render::Pixels pixels);

    int width() const { return pixels_.width; }
    int height() const { return pixels_.height; }
    bool empty() const { return pixels_.empty(); }
    const render::Pixels& pixels() const { return pixels_; }

    // The colour 0xRRGGBB at a pixel, opacity left out (0 outside the bitmap
    // and where fully transparent).
    uint32_t getPixel(int x, int y) const;
    // The same with the opacity on top: 0xAARRGGBB.
    uint32_t getPixel32(int x, int y) const;
    // Whether the pixel under a point has an opacity (0 to 1) of at least
    // `threshold`; false outside the bitmap.
    bool opaqueAt(float x, float y, float threshold) const;

    // Draws `source` over this bitmap, its pixels mapped here by `matrix`;
    // `smoothing` samples it bilinearly, otherwise it takes the nearest pixel.
    void draw(const Bitmap& source, const render::Matrix& matrix = {}, bool smoothing = false);

    // A texture showing a copy of the pixels.
    render::Texture toTexture(bool smoothing = true) const;

private:
    render::Pixels pixels_;
};

}  // namespace engine::assets
