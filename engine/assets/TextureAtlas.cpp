/*
 * Turns atlas XML into a sorted map of named regions, then serves textures cut from one shared
 * picture. Parsing is static and loads no picture: it hands back the image path, so a caller can
 * get the picture and pass it to the constructor together with the map.
 */
#include "engine/assets/TextureAtlas.h"

#include <pugixml.hpp>

namespace engine::assets {

std::optional<std::map<std::string, TextureAtlas::Region>> TextureAtlas::parse(
    const std::string& xml, std::string* imagePath, std::string* error) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_string(xml.c_str());
    if (!parsed) {
        if (error) *error = parsed.description();
        return std::nullopt;
    }
    pugi::xml_node root = doc.child("TextureAtlas");
    if (!root) {
        if (error) *error = "no TextureAtlas element";
        return std::nullopt;
    }
    if (imagePath) *imagePath = root.attribute("imagePath").as_string();
    std::map<std::string, Region> regions;
    for (pugi::xml_node sub : root.children("SubTexture")) {
        std::string name = sub.attribute("name").as_string();
        // Entries with a missing or empty name are skipped; the rest of the atlas still loads.
        if (name.empty()) continue;
        Region r;
        r.region = {sub.attribute("x").as_float(), sub.attribute("y").as_float(),
                    sub.attribute("width").as_float(), sub.attribute("height").as_float()};
        // The presence of frameWidth alone decides whether there is a frame; other frame
        // attributes that are absent read as 0.
        if (sub.attribute("frameWidth"))
            r.frame = render::Rect{
                sub.attribute("frameX").as_float(), sub.attribute("frameY").as_float(),
                sub.attribute("frameWidth").as_float(), sub.attribute("frameHeight").as_float()};
        // A repeated name overwrites the earlier region, so the last one wins.
        regions[name] = r;
    }
    return regions;
}

TextureAtlas::TextureAtlas(std::shared_ptr<render::GpuTexture> picture,
                           std::map<std::string, Region> regions)
    : picture_(std::move(picture)), regions_(std::move(regions)) {}

render::Texture TextureAtlas::getTexture(const std::string& name) const {
    auto it = regions_.find(name);
    if (it == regions_.end()) return {};
    return render::Texture(picture_, it->second.region, it->second.frame);
}

std::vector<std::string> TextureAtlas::names(const std::string& prefix) const {
    std::vector<std::string> out;
    // Keys sharing a prefix are adjacent in the sorted map, so the scan can stop at the first
    // mismatch.
    for (auto it = regions_.lower_bound(prefix); it != regions_.end(); ++it) {
        if (it->first.compare(0, prefix.size(), prefix) != 0) break;
        out.push_back(it->first);
    }
    return out;
}

}  // namespace engine::assets
