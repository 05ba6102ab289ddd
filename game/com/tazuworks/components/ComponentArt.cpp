/*
 * Paints pictures pixel by pixel in memory and wraps them as textures. The background tile is made
 * once and shared, while each rounded rectangle is drawn anew per call. Both write through one
 * pixel routine, and soft edges come from a distance turned into opacity.
 */
#include "game/com/tazuworks/components/ComponentArt.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/render/GpuTexture.h"
#include "engine/render/Pixels.h"

namespace game {

using engine::render::Pixels;
using engine::render::Texture;

namespace {

// Overwrites the pixel with the colour multiplied by its opacity (premultiplied alpha), without
// blending. 0xff8a1f at 0.5 is stored as 127, 69, 15 with alpha 127.
void put(Pixels& pixels, int x, int y, uint32_t color, float opacity) {
    uint8_t* p = pixels.at(x, y);
    float a = std::clamp(opacity, 0.0f, 1.0f);
    p[0] = uint8_t(float((color >> 16) & 0xff) * a);
    p[1] = uint8_t(float((color >> 8) & 0xff) * a);
    p[2] = uint8_t(float(color & 0xff) * a);
    p[3] = uint8_t(255 * a);
}

// How far (x, y) lies inside a rounded rectangle, in pixels: above 0 inside.
float insideRounded(float x, float y, float w, float h, float r) {
    // dx and dy are nonzero only within r of a side, so corners measure from the arc's centre.
    // With r = 10 the point (2, 4) gives 8 and 6, a distance of 10 and a result of 0: exactly on
    // the edge.
    float dx = std::max({r - x, x - (w - r), 0.0f});
    float dy = std::max({r - y, y - (h - r), 0.0f});
    return r - std::sqrt(dx * dx + dy * dy);
}

// Sky blue with paler dots on a 64-pixel tile, so that copies join without a seam.
Texture makeBackground() {
    constexpr int kSize = 64;
    Pixels pixels(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // The dots, 7.5 pixels in radius around (16, 16) and (48, 48), end more than 8 pixels
            // from the tile's border, so none is cut at a join.
            float d1 = std::hypot(float(x) - 16, float(y) - 16);
            float d2 = std::hypot(float(x) - 48, float(y) - 48);
            put(pixels, x, y, std::min(d1, d2) < 7.5f ? 0x8fdcff : 0x5cc8f5, 1);
        }
    return Texture(std::make_shared<engine::render::GpuTexture>(std::move(pixels)));
}

}  // namespace

Texture ComponentArt::texture(const std::string& name) {
    if (name != "comps_Background") return {};
    // Built at the first request for this name, not at program start.
    static const Texture background = makeBackground();
    return background;
}

Texture ComponentArt::roundedRect(int width, int height, float radius, uint32_t color) {
    Pixels pixels(std::max(1, width), std::max(1, height));
    // A radius above half the shorter side is cut down to it, since the corner arcs would
    // otherwise overlap.
    float r = std::min({radius, float(pixels.width) / 2, float(pixels.height) / 2});
    // Samples pixel centres. The added 0.5 makes a centre on the edge half opaque, one half a
    // pixel inside fully opaque and one half a pixel outside clear.
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            put(pixels, x, y, color,
                insideRounded(float(x) + 0.5f, float(y) + 0.5f, float(pixels.width),
                              float(pixels.height), r) +
                    0.5f);
    return Texture(std::make_shared<engine::render::GpuTexture>(std::move(pixels)));
}

}  // namespace game
