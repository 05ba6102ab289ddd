#pragma once
// Decodes picture bytes (PNG and what else SDL_image reads) into premultiplied
// pixels; safe to call from any thread.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/render/Pixels.h"

namespace engine::assets {

// nullopt with `error` set when the bytes are no picture.
std::optional<render::Pixels> decodePicture(std::span<const uint8_t> bytes, std::string* error);

}  // namespace engine::assets
