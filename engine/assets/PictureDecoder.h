#pragma once
// Decodes PNG and JPEG bytes into premultiplied pixels; safe to call from any thread.
// Every road that turns outside bytes into a picture comes here: the bytes pass
// PngStructure's or JpegStructure's check before the picture library sees them.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/render/Pixels.h"

namespace engine::assets {

struct PictureHeader {
    enum Format { Png, Jpeg };
    Format format = Png;
    int width = 0;
    int height = 0;
};

// The format and size of bytes whose structure passes their format's check; nullopt with
// `error` set when they do not, or are of a format not taken (which the error names).
std::optional<PictureHeader> checkPicture(std::span<const uint8_t> bytes, std::string* error);

// nullopt with `error` set when the bytes fail checkPicture, or do not decode.
std::optional<render::Pixels> decodePicture(std::span<const uint8_t> bytes, std::string* error);

}  // namespace engine::assets
