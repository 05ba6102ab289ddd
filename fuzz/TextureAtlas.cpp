// Outside bytes as an atlas XML file: parsed as the asset manager does, then every sub-texture
// cut from a picture and placed, as the display list asks for it.

#include "engine/assets/TextureAtlas.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

using engine::assets::TextureAtlas;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string imagePath, error;
    auto regions = TextureAtlas::parse(std::string(data, data + size), &imagePath, &error);
    if (!regions) return 0;
    // The picture stays in memory: nothing here uploads it.
    auto picture = std::make_shared<engine::render::GpuTexture>(engine::render::Pixels(64, 64));
    TextureAtlas atlas(picture, std::move(*regions));
    for (const std::string& name : atlas.names()) {
        engine::render::Texture texture = atlas.getTexture(name);
        texture.drawnRect();
        texture.uv();
    }
    return 0;
}
