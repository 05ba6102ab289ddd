#pragma once
// A picture in main memory: RGBA8 with premultiplied alpha, rows top to bottom.

#include <cstdint>
#include <vector>

namespace engine::render {

struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes

    Pixels() = default;
    Pixels(int w, int h) : width(w), height(h), rgba(size_t(w) * size_t(h) * 4, 0) {}
    bool empty() const { return width <= 0 || height <= 0; }
    uint8_t* at(int x, int y) { return &rgba[(size_t(y) * width + x) * 4]; }
    const uint8_t* at(int x, int y) const { return &rgba[(size_t(y) * width + x) * 4]; }
};

}  // namespace engine::render
