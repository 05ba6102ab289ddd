#pragma once
// One picture source made ready to render: its SVG text and the marks read from its root element.
#include <optional>
#include <string>

namespace baker {

class EmojiSet;

struct Picture {
    std::string name;    // texture name, e.g. "items/item_raketa1"
    std::string source;  // source file, relative to the sources folder, for messages
    std::string svg;
    std::string pivot;  // "" (none), "center", or "X Y" in texture pixels
    bool trim = true;

    // Reads an ".svg" or ".emoji.json" source; throws BakeError naming the source when broken.
    static Picture load(const std::string& name, const std::string& sourcePath,
                        const std::string& displayName, EmojiSet& emoji);
    // Reads the data-pivot and data-trim marks of svg's root element.
    static Picture fromSvg(std::string name, std::string source, std::string svg);
};

}  // namespace baker
