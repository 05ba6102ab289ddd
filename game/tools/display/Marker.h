#pragma once
// A marker: one centred image of the static texture at 0.7 of its size.

#include "engine/display/Sprite.h"
#include "engine/render/Texture.h"

namespace game {

class Marker : public engine::display::Sprite {
public:
    // Set by the root, later by the painting tools.
    static engine::render::Texture texture;

    explicit Marker(float x = 0, float y = 0);
};

}  // namespace game
