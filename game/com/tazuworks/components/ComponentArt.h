#pragma once
// The component kit's own pictures, drawn by code: the tiled page background
// "comps_Background" and bright rounded panels for buttons, tiles and headings.

#include <cstdint>
#include <string>

#include "engine/render/Texture.h"

namespace game {

class ComponentArt {
public:
    ComponentArt() = delete;

    // The page background tile by its library name "comps_Background" (an empty texture for
    // any other name); made once and shared.
    static engine::render::Texture texture(const std::string& name);
    // A rounded rectangle of one colour 0xRRGGBB with a soft edge, `radius` pixels round.
    static engine::render::Texture roundedRect(int width, int height, float radius, uint32_t color);
};

}  // namespace game
