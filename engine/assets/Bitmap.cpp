/*
 * Reads, composes and uploads premultiplied RGBA pixels kept in main memory. Colour reads undo the
 * premultiplication, while draw blends the premultiplied values as they are: it maps the source's
 * corners through the matrix to bound the touched area, then takes each destination centre there
 * back to a point on the source and lays the sample found over the old pixel. The sampling helpers
 * clamp their coordinates, so samples past an edge repeat the border pixel.
 */
#include "engine/assets/Bitmap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace engine::assets {

namespace {

using Rgba = std::array<float, 4>;

Rgba texel(const render::Pixels& p, int x, int y) {
    // The picture must have at least one pixel, since the clamp needs 0 <= width - 1; draw returns
    // early on empty bitmaps.
    x = std::clamp(x, 0, p.width - 1);
    y = std::clamp(y, 0, p.height - 1);
    const uint8_t* c = p.at(x, y);
    return {float(c[0]), float(c[1]), float(c[2]), float(c[3])};
}

// Bilinear between the four pixel centres around (x, y), edges clamped.
Rgba bilinear(const render::Pixels& p, float x, float y) {
    // Pixel centres lie at half coordinates. After the shift x = 2.0 becomes 1.5, so x0 = 1 and fx
    // = 0.5: an even mix of pixels 1 and 2.
    x -= 0.5f, y -= 0.5f;
    int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    float fx = x - float(x0), fy = y - float(y0);
    Rgba a = texel(p, x0, y0), b = texel(p, x0 + 1, y0);
    Rgba c = texel(p, x0, y0 + 1), d = texel(p, x0 + 1, y0 + 1);
    Rgba out;
    for (int i = 0; i < 4; ++i) {
        float top = a[i] + (b[i] - a[i]) * fx, bottom = c[i] + (d[i] - c[i]) * fx;
        out[i] = top + (bottom - top) * fy;
    }
    return out;
}

}  // namespace

Bitmap::Bitmap(int width, int height) : pixels_(std::max(width, 0), std::max(height, 0)) {}

Bitmap::Bitmap(render::Pixels pixels) : pixels_(std::move(pixels)) {}

uint32_t Bitmap::getPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return 0;
    const uint8_t* c = pixels_.at(x, y);
    const unsigned a = c[3];
    if (a == 0) return 0;
    // Divides with rounding: 64 stored at opacity 128 gives (16320 + 64) / 128 = 128. The cap
    // keeps a colour stored above its opacity from spilling into the neighbouring byte.
    auto straight = [a](unsigned v) { return std::min(255u, (v * 255 + a / 2) / a); };
    return (a << 24) | (straight(c[0]) << 16) | (straight(c[1]) << 8) | straight(c[2]);
}

uint32_t Bitmap::getPixel(int x, int y) const { return getPixel32(x, y) & 0xffffff; }

bool Bitmap::opaqueAt(float x, float y, float threshold) const {
    // Written as a negation so that NaN, which fails every comparison, is turned away before the
    // conversion to int.
    if (!(x >= 0 && y >= 0 && x < float(width()) && y < float(height()))) return false;
    return float(pixels_.at(int(x), int(y))[3]) >= threshold * 255.0f;
}

void Bitmap::draw(const Bitmap& source, const render::Matrix& matrix, bool smoothing) {
    if (source.empty() || empty()) return;
    // The destination pixels the source can cover.
    const float sw = float(source.width()), sh = float(source.height());
    const render::Point corners[4] = {matrix.apply({0, 0}), matrix.apply({sw, 0}),
                                      matrix.apply({0, sh}), matrix.apply({sw, sh})};
    float l = corners[0].x, r = l, t = corners[0].y, b = t;
    for (const render::Point& c : corners) {
        l = std::min(l, c.x), r = std::max(r, c.x);
        t = std::min(t, c.y), b = std::max(b, c.y);
    }
    const int x0 = std::max(0, int(std::floor(l))), x1 = std::min(width(), int(std::ceil(r)));
    const int y0 = std::max(0, int(std::floor(t))), y1 = std::min(height(), int(std::ceil(b)));
    // Going from destination back to source gives every covered pixel one sample, so enlarging
    // leaves no holes.
    const render::Matrix back = matrix.inverted();
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // A pixel is covered when its centre falls on the source.
            render::Point s = back.apply({float(x) + 0.5f, float(y) + 0.5f});
            if (!(s.x >= 0 && s.y >= 0 && s.x < sw && s.y < sh)) continue;
            Rgba c = smoothing ? bilinear(source.pixels_, s.x, s.y)
                               : texel(source.pixels_, int(s.x), int(s.y));
            uint8_t* d = pixels_.at(x, y);
            // The source colour already carries its opacity, so only the old pixel is scaled: at
            // source opacity 255 nothing of it stays, at 0 all of it.
            const float keep = 1.0f - c[3] / 255.0f;
            for (int i = 0; i < 4; ++i)
                d[i] = uint8_t(std::clamp(c[i] + float(d[i]) * keep + 0.5f, 0.0f, 255.0f));
        }
}

render::Texture Bitmap::toTexture(bool smoothing) const {
    return render::Texture(std::make_shared<render::GpuTexture>(pixels_, smoothing));
}

}  // namespace engine::assets
