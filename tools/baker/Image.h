#pragma once
// A premultiplied ARGB32 picture in cairo's memory layout: trimming, blitting, edge extrusion and
// deterministic PNG encoding.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/baker/PixelRect.h"

namespace baker {

class Image {
public:
    Image() = default;
    Image(int width, int height);  // fully transparent

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint32_t* data() { return pixels_.data(); }
    const std::uint32_t* data() const { return pixels_.data(); }
    std::uint32_t at(int x, int y) const { return pixels_[index(x, y)]; }
    void set(int x, int y, std::uint32_t argb) { pixels_[index(x, y)] = argb; }

    // The smallest rectangle holding every pixel with alpha above zero; empty when none.
    PixelRect opaqueBounds() const;
    Image crop(const PixelRect& area) const;
    void blit(const Image& source, int x, int y);
    // Copies the outermost pixels of area outwards by n pixels on every side (corners included).
    void extrude(const PixelRect& area, int n);
    // PNG bytes; the same pixels always give the same bytes (no time or text chunks).
    std::string encodePng() const;
    static Image decodePng(const std::string& bytes);

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace baker
