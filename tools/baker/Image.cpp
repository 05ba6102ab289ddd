/*
 * Stores one 32-bit value per pixel in rows without padding, so crop and blit can copy whole rows.
 * Those two do no clipping, and their callers must keep the area inside the picture; extrude skips
 * targets beyond the edges. Cairo is used for PNG alone, reading from and writing to strings
 * through callbacks.
 */
#include "tools/baker/Image.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>

#include "tools/baker/BakeError.h"

namespace baker {

Image::Image(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0u) {}

PixelRect Image::opaqueBounds() const {
    // The bounds start inverted so that the first visible pixel sets all four. maxX is still -1
    // only if none was found. Visible columns 3 to 5 give a width of 5 - 3 + 1 = 3.
    int minX = width_, minY = height_, maxX = -1, maxY = -1;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if ((at(x, y) >> 24) == 0) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    if (maxX < 0) return {};
    return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

Image Image::crop(const PixelRect& area) const {
    Image out(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        std::memcpy(&out.pixels_[out.index(0, y)], &pixels_[index(area.x, area.y + y)],
                    static_cast<std::size_t>(area.width) * sizeof(std::uint32_t));
    }
    return out;
}

// Overwrites the target instead of blending, so transparent source pixels also replace what was
// there.
void Image::blit(const Image& source, int x, int y) {
    for (int row = 0; row < source.height_; ++row) {
        std::memcpy(&pixels_[index(x, y + row)], &source.pixels_[source.index(0, row)],
                    static_cast<std::size_t>(source.width_) * sizeof(std::uint32_t));
    }
}

// Each pixel around the area takes the nearest pixel inside it. With columns 10 to 13 and n 2,
// columns 8 and 9 copy column 10, while 14 and 15 copy 13. The area must not be empty, or clamp
// would get a reversed range. Area pixels are read but not written, so the visiting order does not
// matter.
void Image::extrude(const PixelRect& area, int n) {
    for (int y = area.y - n; y < area.bottom() + n; ++y) {
        for (int x = area.x - n; x < area.right() + n; ++x) {
            if (x >= area.x && x < area.right() && y >= area.y && y < area.bottom()) continue;
            if (x < 0 || y < 0 || x >= width_ || y >= height_) continue;
            int sx = std::clamp(x, area.x, area.right() - 1);
            int sy = std::clamp(y, area.y, area.bottom() - 1);
            set(x, y, at(sx, sy));
        }
    }
}

namespace {

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

struct ReadCursor {
    const std::string* bytes;
    std::size_t offset;
};

cairo_status_t readBytes(void* closure, unsigned char* data, unsigned int length) {
    auto* cursor = static_cast<ReadCursor*>(closure);
    // A request beyond the end is an error, not a short read, so a truncated PNG shows up in the
    // surface status.
    if (cursor->offset + length > cursor->bytes->size()) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, cursor->bytes->data() + cursor->offset, length);
    cursor->offset += length;
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::string Image::encodePng() const {
    Image copy = *this;  // cairo wants a mutable buffer
    // The surface works directly on copy's pixels, so copy must outlive it. Four bytes per pixel
    // already meet cairo's row alignment, which makes width times 4 a valid stride.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(copy.pixels_.data()),
                                            CAIRO_FORMAT_ARGB32, width_, height_, width_ * 4);
    std::string bytes;
    cairo_status_t status = cairo_surface_write_to_png_stream(surface, appendBytes, &bytes);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw BakeError("PNG encoding failed");
    return bytes;
}

Image Image::decodePng(const std::string& bytes) {
    ReadCursor cursor{&bytes, 0};
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(readBytes, &cursor);
    // Cairo reports failure through an error surface, not a null pointer.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        throw BakeError("not a PNG picture");
    }
    // A PNG may load in another cairo format, so it is painted onto an ARGB32 surface to get the
    // layout used here.
    cairo_surface_t* argb =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(surface),
                                   cairo_image_surface_get_height(surface));
    cairo_t* cr = cairo_create(argb);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    // Pending drawing must be finished before the pixels are read directly.
    cairo_surface_flush(argb);
    Image out(cairo_image_surface_get_width(argb), cairo_image_surface_get_height(argb));
    const unsigned char* data = cairo_image_surface_get_data(argb);
    // Cairo chooses the row length, which may include padding, so rows are copied one by one.
    int stride = cairo_image_surface_get_stride(argb);
    for (int y = 0; y < out.height_; ++y) {
        std::memcpy(&out.pixels_[out.index(0, y)], data + static_cast<std::ptrdiff_t>(y) * stride,
                    static_cast<std::size_t>(out.width_) * 4);
    }
    cairo_surface_destroy(argb);
    cairo_surface_destroy(surface);
    return out;
}

}  // namespace baker
