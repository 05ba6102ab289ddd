#pragma once
// Decodes PNG bytes into premultiplied pixels; safe to call from any thread.
// Every road that turns outside bytes into a picture comes here: the bytes
// pass PngStructure's check before the picture library sees them.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/render/Pixels.h"

namespace engine::assets {

// nullopt with `error` set when the bytes are no PNG the check accepts, or do not decode.
std::optional<render::Pixels> decodePicture(std::span<const uint8_t> bytes, std::string* error);

}  // namespace engine::assets
