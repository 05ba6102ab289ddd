#pragma once
// Turns an ".emoji.json" source (layers of emoji icons, each placed, cropped, recoloured or cut
// down to some of its shapes) into one SVG document.
#include <map>
#include <string>
#include <vector>

namespace baker {

class EmojiSet;

class EmojiComposer {
public:
    static std::string compose(const std::string& json, const std::string& source, EmojiSet& emoji);
    // Replaces whole colour tokens ("#abc", "#aabbcc", any case) found in recolor's keys.
    static std::string recolor(const std::string& body,
                               const std::map<std::string, std::string>& map);
    // Keeps only the drawn shapes whose document-order indices are listed (defs are kept whole).
    static std::string keepShapes(const std::string& body, const std::vector<int>& keep,
                                  const std::string& source);
};

}  // namespace baker
