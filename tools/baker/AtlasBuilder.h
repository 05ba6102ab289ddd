#pragma once
// Builds one texture atlas: renders each picture, trims its transparent margins (keeping the full
// frame), packs the pieces with extruded edges and padding, and writes the PNG and its XML.
#include <optional>
#include <string>
#include <vector>

#include "tools/baker/Image.h"
#include "tools/baker/Picture.h"

namespace baker {

struct AtlasSprite {
    std::string name;
    Image pixels;   // the trimmed picture
    int trimX = 0;  // where the trimmed picture starts inside the full frame
    int trimY = 0;
    int frameWidth = 0;  // the full (untrimmed) picture
    int frameHeight = 0;
    std::optional<double> pivotX;
    std::optional<double> pivotY;
};

struct AtlasFiles {
    std::string png;
    std::string xml;
};

// A packed page before it is written out: the sprites sorted by name and, for each, where its
// trimmed pixels lie in the sheet.
struct AtlasPage {
    Image sheet;
    std::vector<AtlasSprite> sprites;
    std::vector<PixelRect> rects;
};

class AtlasBuilder {
public:
    static constexpr int kExtrude = 2;  // edge pixels repeated around each piece
    static constexpr int kPadding = 2;  // transparent gap between extruded pieces
    static constexpr int kMaxSide = 2048;

    static AtlasSprite prepare(const Picture& picture);
    // Sprites must have unique names; the XML lists them sorted by name.
    static AtlasFiles build(const std::string& atlasName, std::vector<AtlasSprite> sprites);
    // The packing step of build, for bakes that describe the regions in their own format.
    static AtlasPage pack(const std::string& atlasName, std::vector<AtlasSprite> sprites);
};

}  // namespace baker
