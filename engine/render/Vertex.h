#pragma once
// One vertex of the batch stream: position in points, texture coordinates and
// a premultiplied RGBA colour (bytes r, g, b, a in memory order).

#include <cstdint>

namespace engine::render {

struct Vertex {
    float x, y;
    float u, v;
    uint8_t r, g, b, a;
};

// A colour 0xRRGGBB at an opacity, premultiplied, as vertex bytes.
inline void setVertexColor(Vertex& v, uint32_t rgb, float alpha) {
    float a = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha);
    v.r = uint8_t(((rgb >> 16) & 0xff) * a + 0.5f);
    v.g = uint8_t(((rgb >> 8) & 0xff) * a + 0.5f);
    v.b = uint8_t((rgb & 0xff) * a + 0.5f);
    v.a = uint8_t(255 * a + 0.5f);
}

}  // namespace engine::render
