/*
 * Draws a texture as a quad of the texture's size, leaving out the drawing when there is no
 * texture.
 */
#include "engine/display/Image.h"

namespace engine::display {

// The base is built before texture_, so the size is read before the texture is moved.
Image::Image(render::Texture texture)
    : Quad(texture.width(), texture.height()), texture_(std::move(texture)) {}

void Image::setTexture(render::Texture texture) {
    texture_ = std::move(texture);
    // Reads the member, as the parameter has been moved from.
    setSize(texture_.width(), texture_.height());
}

void Image::stampContent(LookStamp& stamp) const {
    Quad::stampContent(stamp);
    stamp.texture(texture_);
}

void Image::render(render::Painter& painter, const render::Matrix& toStage, float parentAlpha) {
    if (!texture_) return;
    drawRect(painter, toStage, parentAlpha * alpha(), texture_.drawnRect(), texture_.uv(),
             texture_.base());
}

}  // namespace engine::display
