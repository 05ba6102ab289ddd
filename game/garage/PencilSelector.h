#pragma once
// The pencil on the painting table: its colour layer lies over the picture, its shadow smaller.

#include "game/garage/DrawSelector.h"

namespace game {

class PencilSelector : public DrawSelector {
public:
    PencilSelector(const engine::assets::AssetManager& assets, std::string type)
        : DrawSelector(assets, std::move(type), {"draw_pencil", "draw_pencil_color", 0.9f, false}) {
    }
};

}  // namespace game
