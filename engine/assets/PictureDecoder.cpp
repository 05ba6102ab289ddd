#include "engine/assets/PictureDecoder.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <mutex>
#include <string_view>

#include "engine/assets/JpegStructure.h"
#include "engine/assets/PngStructure.h"

namespace engine::assets {

namespace {

bool startsWith(std::span<const uint8_t> bytes, std::size_t at, std::string_view prefix) {
    return bytes.size() >= at + prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), bytes.begin() + long(at),
                      [](char a, uint8_t b) { return uint8_t(a) == b; });
}

// Why the bytes are refused when they are of a picture format not taken, naming it for the one
// line that refuses them; empty for any other bytes.
std::string formatRefusal(std::span<const uint8_t> bytes) {
    struct Signature {
        std::size_t at;
        std::string_view bytes;
        const char* name;
    };
    static const Signature signatures[] = {
        {0, "GIF87a", "GIF"},
        {0, "GIF89a", "GIF"},
        {8, "WEBP", "WebP"},
        {0, "BM", "BMP"},
        {0, std::string_view("II*\0", 4), "TIFF"},
        {0, std::string_view("MM\0*", 4), "TIFF"},
        {4, "ftypavif", "AVIF"},
        {4, "ftypheic", "HEIC"},
        {0, "<svg", "SVG"},
    };
    for (const Signature& signature : signatures)
        if (startsWith(bytes, signature.at, signature.bytes))
            return std::string(signature.name) + " pictures are not taken, only PNG and JPEG";
    return "";
}

// Premultiplied RGBA pixels of a loaded surface.
std::optional<render::Pixels> pixelsOf(SDL_Surface* loaded, std::string* error) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        if (error) *error = SDL_GetError();
        return std::nullopt;
    }
    render::Pixels pixels(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const uint8_t* in = row + x * 4;
            uint8_t* out = pixels.at(x, y);
            unsigned a = in[3];
            for (int c = 0; c < 3; ++c) out[c] = uint8_t((in[c] * a + 127) / 255);
            out[3] = uint8_t(a);
        }
    }
    SDL_FreeSurface(rgba);
    return pixels;
}

}  // namespace

// Bytes that start as a JPEG go to its check; bytes of a format not taken are refused by name;
// all others go to the PNG check, which says what keeps them from being a PNG.
std::optional<PictureHeader> checkPicture(std::span<const uint8_t> bytes, std::string* error) {
    if (startsWith(bytes, 0, "\xff\xd8")) {
        auto frame = JpegStructure::check(bytes, error);
        if (!frame) return std::nullopt;
        return PictureHeader{PictureHeader::Jpeg, frame->width, frame->height};
    }
    if (std::string why = formatRefusal(bytes); !why.empty()) {
        if (error) *error = why;
        return std::nullopt;
    }
    if (!PngStructure::check(bytes, error)) return std::nullopt;
    // The check has found IHDR right after the signature.
    return PictureHeader{PictureHeader::Png, int(PngStructure::readBe32(&bytes[16])),
                         int(PngStructure::readBe32(&bytes[20]))};
}

std::optional<render::Pixels> decodePicture(std::span<const uint8_t> bytes, std::string* error) {
    auto header = checkPicture(bytes, error);
    if (!header) return std::nullopt;
    static std::once_flag init;
    std::call_once(init, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SDL_Surface* loaded = nullptr;
    if (rw) loaded = header->format == PictureHeader::Png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
    if (rw) SDL_RWclose(rw);
    if (!loaded) {
        if (error) *error = IMG_GetError();
        return std::nullopt;
    }
    return pixelsOf(loaded, error);
}

}  // namespace engine::assets
