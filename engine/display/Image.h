#pragma once
// A picture from a texture, tinted by its colour (white: as drawn). Its size is
// the texture's untrimmed size; width and height stretch it.

#include "engine/display/Quad.h"
#include "engine/render/Texture.h"

namespace engine::display {

class Image : public Quad {
public:
    explicit Image(render::Texture texture);

    const render::Texture& texture() const { return texture_; }
    // Shows another texture at that texture's own size; scale is kept.
    void setTexture(render::Texture texture);

    void render(render::Painter& painter, const render::Matrix& toStage,
                float parentAlpha) override;

protected:
    void stampContent(LookStamp& stamp) const override;

private:
    render::Texture texture_;
};

}  // namespace engine::display
