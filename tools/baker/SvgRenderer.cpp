/*
 * Renders SVG text into an Image of the SVG's own size. The size comes from width and height, or
 * from the viewBox without them; it is rounded up and checked before any pixels are allocated.
 * cairo then draws straight into the Image's memory. The librsvg handle is released by hand, so a
 * new early exit must unref it too.
 */
#include "tools/baker/SvgRenderer.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <cstring>

#include "tools/baker/BakeError.h"

namespace baker {

namespace {

constexpr int kMaxSide = 2048;

// Takes over the error: the message is copied before the GError is freed.
std::string takeError(GError* error) {
    std::string text = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    return text;
}

struct Size {
    double width;
    double height;
};

Size intrinsicSize(RsvgHandle* handle, const std::string& source) {
    Size size{0, 0};
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &size.width, &size.height)) return size;
    gboolean hasViewBox = FALSE;
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox,
                                         &viewBox);
    if (!hasViewBox) throw BakeError(source + ": SVG has neither width/height nor viewBox");
    return {viewBox.width, viewBox.height};
}

}  // namespace

Image SvgRenderer::render(const std::string& svg, const std::string& source) {
    GError* error = nullptr;
    // No base file: references to other files are refused, so a source renders alone.
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (!handle) throw BakeError(source + ": broken SVG: " + takeError(error));
    Size size{};
    try {
        size = intrinsicSize(handle, source);
    } catch (...) {
        g_object_unref(handle);
        throw;
    }
    // The small margin absorbs rounding noise: 64.0000001 stays 64 pixels, while 64.2 becomes 65.
    int width = static_cast<int>(std::ceil(size.width - 1e-6));
    int height = static_cast<int>(std::ceil(size.height - 1e-6));
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        g_object_unref(handle);
        throw BakeError(source + ": picture size " + std::to_string(width) + "x" +
                        std::to_string(height) + " is outside 1..2048");
    }
    Image image(width, height);
    // The surface borrows the image's memory, 4 bytes a pixel without row padding, so it must be
    // flushed and destroyed before the image is returned.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.data()),
                                            CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* cr = cairo_create(surface);
    // The unrounded size keeps the scale at 1; the rounded one would stretch the drawing.
    RsvgRectangle viewport{0, 0, size.width, size.height};
    gboolean ok = rsvg_handle_render_document(handle, cr, &viewport, &error);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    g_object_unref(handle);
    if (!ok) throw BakeError(source + ": SVG does not render: " + takeError(error));
    return image;
}

}  // namespace baker
