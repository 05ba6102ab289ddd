/*
 * Loads a picture source, composing SVG text first when it is an .emoji.json file, and reads the
 * marks of the root element. Both kinds of source end in fromSvg, so they pass the same checks.
 */
#include "tools/baker/Picture.h"

#include <cstring>
#include <pugixml.hpp>

#include "tools/baker/BakeError.h"
#include "tools/baker/EmojiComposer.h"
#include "tools/baker/Files.h"

namespace baker {

Picture Picture::load(const std::string& name, const std::string& sourcePath,
                      const std::string& displayName, EmojiSet& emoji) {
    std::string text = Files::read(sourcePath);
    if (Files::endsWith(sourcePath, ".emoji.json")) {
        text = EmojiComposer::compose(text, displayName, emoji);
    }
    return fromSvg(name, displayName, std::move(text));
}

Picture Picture::fromSvg(std::string name, std::string source, std::string svg) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(svg.data(), svg.size());
    if (!parsed) {
        throw BakeError(source + ": broken SVG at byte " + std::to_string(parsed.offset) + ": " +
                        parsed.description());
    }
    pugi::xml_node root = doc.document_element();
    if (std::strcmp(root.name(), "svg") != 0)
        throw BakeError(source + ": root element is not <svg>");
    Picture picture;
    picture.name = std::move(name);
    // source is moved from here, so later messages must use picture.source.
    picture.source = std::move(source);
    // A missing data-pivot gives an empty string; its format is not checked here.
    picture.pivot = root.attribute("data-pivot").as_string();
    std::string trim = root.attribute("data-trim").as_string("auto");
    if (trim != "auto" && trim != "none") {
        throw BakeError(picture.source + ": data-trim must be \"none\" or absent");
    }
    // An absent mark reads as auto and leaves trim true; none switches it off.
    picture.trim = trim == "auto";
    picture.svg = std::move(svg);
    return picture;
}

}  // namespace baker
