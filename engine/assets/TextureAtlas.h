#pragma once
// One atlas picture and the named sub-textures cut from it, read from the XML
// the baker writes: <TextureAtlas imagePath="..."><SubTexture name x y width
// height [frameX frameY frameWidth frameHeight]/></TextureAtlas>.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace engine::assets {

class TextureAtlas {
public:
    struct Region {
        render::Rect region;
        std::optional<render::Rect> frame;
    };

    // Parses the XML; nullopt with `error` set when it is not an atlas.
    static std::optional<std::map<std::string, Region>> parse(const std::string& xml,
                                                              std::string* imagePath,
                                                              std::string* error);

    TextureAtlas(std::shared_ptr<render::GpuTexture> picture,
                 std::map<std::string, Region> regions);

    // An empty texture when the name is absent.
    render::Texture getTexture(const std::string& name) const;
    bool has(const std::string& name) const { return regions_.count(name) != 0; }
    // Names starting with `prefix`, sorted.
    std::vector<std::string> names(const std::string& prefix = "") const;
    const std::shared_ptr<render::GpuTexture>& picture() const { return picture_; }

private:
    std::shared_ptr<render::GpuTexture> picture_;
    std::map<std::string, Region> regions_;
};

}  // namespace engine::assets
