#pragma once
// The packed form of skeleton data: one PNG file whose picture is the atlas
// and whose compressed iTXt chunk with the keyword "skeleton" holds the JSON
// (FORMAT.md). Reading checks every chunk's length and CRC, caps the inflated
// text and decodes the atlas only past assets::PngStructure's check, so
// hostile bytes give an error, never a crash or a hang.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Pixels.h"

namespace engine::skeleton {

class SkeletonPack {
public:
    static constexpr const char* KEYWORD = "skeleton";
    // Larger skeleton text than this is refused rather than inflated.
    static constexpr size_t MAX_JSON_BYTES = 64u << 20;

    struct Contents {
        std::string json;
        render::Pixels atlas;  // premultiplied
    };

    // The JSON and the decoded atlas; nullopt with `error` set when the bytes
    // are no PNG, hold no skeleton chunk or are damaged.
    static std::optional<Contents> read(std::span<const uint8_t> bytes, std::string* error);
    // The JSON text alone, without decoding the picture.
    static std::optional<std::string> readJson(std::span<const uint8_t> bytes, std::string* error);

    // The atlas PNG with the JSON put in (replacing a skeleton chunk it
    // already has); the same inputs give the same bytes. nullopt with `error`
    // set when `atlasPng` is not a sound PNG.
    static std::optional<std::vector<uint8_t>> write(std::span<const uint8_t> atlasPng,
                                                     const std::string& json, std::string* error);
};

}  // namespace engine::skeleton
