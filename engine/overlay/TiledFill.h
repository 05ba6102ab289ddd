#pragma once
// A rectangle from (0, 0) to its width and height filled with copies of a
// picture laid edge to edge from the top-left corner; the last row and column
// are cut to fit.

#include "engine/display/DisplayObject.h"
#include "engine/render/Texture.h"

namespace engine::overlay {

class TiledFill : public display::DisplayObject {
public:
    TiledFill(render::Texture tile, float width, float height);

    const render::Texture& tile() const { return tile_; }
    void setTile(render::Texture tile) { tile_ = std::move(tile); }
    // Sets the filled area; unlike setWidth it keeps the tiles at their size.
    void setFillSize(float width, float height);

    void render(render::Painter& painter, const render::Matrix& toStage,
                float parentAlpha) override;

protected:
    render::Rect localBounds() const override { return {0, 0, width_, height_}; }
    void stampContent(display::LookStamp& stamp) const override;

private:
    render::Texture tile_;
    float width_, height_;
};

}  // namespace engine::overlay
