/*
 * Turns pictures into one atlas: a PNG sheet and the XML that says where each picture lies on it.
 * prepare() renders a picture and crops it to its opaque part, keeping the full size and the
 * offset of the crop. build() then has pack() sort and place the sprites and draw the sheet, and
 * xmlText() describe the result. Within an AtlasPage, sprites and rects share one index, so
 * neither may be reordered alone.
 */
#include "tools/baker/AtlasBuilder.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "tools/baker/AtlasPacker.h"
#include "tools/baker/BakeError.h"
#include "tools/baker/NumberText.h"
#include "tools/baker/SvgRenderer.h"

namespace baker {

namespace {

// Needs the frame size already set, as "center" is half of the untrimmed frame: a width of 101
// gives 50.5. An empty pivot leaves both values unset.
void readPivot(const Picture& picture, AtlasSprite& sprite) {
    if (picture.pivot.empty()) return;
    if (picture.pivot == "center") {
        sprite.pivotX = sprite.frameWidth / 2.0;
        sprite.pivotY = sprite.frameHeight / 2.0;
        return;
    }
    std::istringstream in(picture.pivot);
    double x = 0, y = 0;
    std::string rest;
    // The second read catches text left over after the two numbers: "10 20" passes, "10 20 px" is
    // refused.
    if (!(in >> x >> y) || (in >> rest)) {
        throw BakeError(picture.source + ": data-pivot must be \"center\" or \"X Y\", not \"" +
                        picture.pivot + "\"");
    }
    sprite.pivotX = x;
    sprite.pivotY = y;
}

std::string xmlText(const std::string& atlasName, const AtlasPage& page) {
    pugi::xml_document doc;
    pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node atlas = doc.append_child("TextureAtlas");
    atlas.append_attribute("imagePath") = (atlasName + ".png").c_str();
    for (std::size_t i = 0; i < page.sprites.size(); ++i) {
        const AtlasSprite& s = page.sprites[i];
        pugi::xml_node node = atlas.append_child("SubTexture");
        auto put = [&](const char* key, double value) {
            node.append_attribute(key) = NumberText::of(value).c_str();
        };
        node.append_attribute("name") = s.name.c_str();
        put("x", page.rects[i].x);
        put("y", page.rects[i].y);
        put("width", s.pixels.width());
        put("height", s.pixels.height());
        // The offsets are negated because the frame starts before the cropped pixels: with 5
        // columns trimmed on the left, frameX is -5.
        put("frameX", -s.trimX);
        put("frameY", -s.trimY);
        put("frameWidth", s.frameWidth);
        put("frameHeight", s.frameHeight);
        // Tests whether a pivot was set, not its value, so a pivot of 0 is still written.
        if (s.pivotX) put("pivotX", *s.pivotX);
        if (s.pivotY) put("pivotY", *s.pivotY);
    }
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

}  // namespace

AtlasSprite AtlasBuilder::prepare(const Picture& picture) {
    Image full = SvgRenderer::render(picture.svg, picture.source);
    AtlasSprite sprite;
    sprite.name = picture.name;
    sprite.frameWidth = full.width();
    sprite.frameHeight = full.height();
    readPivot(picture, sprite);
    PixelRect keep{0, 0, full.width(), full.height()};
    if (picture.trim) {
        keep = full.opaqueBounds();
        // A fully transparent picture keeps one transparent pixel and its whole frame.
        if (keep.empty()) keep = {0, 0, 1, 1};
    }
    sprite.trimX = keep.x;
    sprite.trimY = keep.y;
    sprite.pixels = full.crop(keep);
    return sprite;
}

AtlasFiles AtlasBuilder::build(const std::string& atlasName, std::vector<AtlasSprite> sprites) {
    AtlasPage page = pack(atlasName, std::move(sprites));
    return {page.sheet.encodePng(), xmlText(atlasName, page)};
}

AtlasPage AtlasBuilder::pack(const std::string& atlasName, std::vector<AtlasSprite> sprites) {
    // Sorting makes the order on the sheet independent of the order given, and brings equal names
    // side by side, so comparing neighbours finds every duplicate.
    std::sort(sprites.begin(), sprites.end(),
              [](const AtlasSprite& a, const AtlasSprite& b) { return a.name < b.name; });
    for (std::size_t i = 1; i < sprites.size(); ++i) {
        if (sprites[i].name == sprites[i - 1].name) {
            throw BakeError("atlas " + atlasName + ": two pictures named " + sprites[i].name);
        }
    }
    std::vector<PackSize> cells;
    for (const AtlasSprite& s : sprites) {
        // A cell has the extruded border on both sides but the padding once, after it. With a
        // border of 1 and a padding of 2, say, a picture 10 wide takes 14.
        cells.push_back({s.pixels.width() + 2 * kExtrude + kPadding,
                         s.pixels.height() + 2 * kExtrude + kPadding});
    }
    auto packed = AtlasPacker::pack(cells, kMaxSide);
    if (!packed) {
        throw BakeError("atlas " + atlasName + ": its " + std::to_string(sprites.size()) +
                        " pictures do not fit into " + std::to_string(kMaxSide) + "x" +
                        std::to_string(kMaxSide) + "; move some to another atlas");
    }
    AtlasPage page{Image(packed->width, packed->height), std::move(sprites), {}};
    for (std::size_t i = 0; i < page.sprites.size(); ++i) {
        const Image& pixels = page.sprites[i].pixels;
        // The rect leaves out the border, so the XML points at the picture itself.
        PixelRect rect{packed->places[i].x + kExtrude, packed->places[i].y + kExtrude,
                       pixels.width(), pixels.height()};
        page.sheet.blit(pixels, rect.x, rect.y);
        // Must follow the blit, as it works on the pixels already on the sheet.
        page.sheet.extrude(rect, kExtrude);
        page.rects.push_back(rect);
    }
    return page;
}

}  // namespace baker
