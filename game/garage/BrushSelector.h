#pragma once
// The brush on the painting table: its colour layer lies over the picture.

#include "game/garage/DrawSelector.h"

namespace game {

class BrushSelector : public DrawSelector {
public:
    BrushSelector(const engine::assets::AssetManager& assets, std::string type)
        : DrawSelector(assets, std::move(type), {"draw_brush", "draw_brush_color", 1, false}) {}
};

}  // namespace game
