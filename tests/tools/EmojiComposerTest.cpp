/*
 * Checks the text edits made to an icon's SVG body, then follows one recoloured icon from its JSON
 * recipe through composing and rendering to a pixel of the trimmed sprite.
 */
#include <gtest/gtest.h>

#include "tools/baker/AtlasBuilder.h"
#include "tools/baker/EmojiComposer.h"
#include "tools/baker/EmojiSet.h"
#include "tools/baker/Picture.h"

namespace baker {
namespace {

// Matching ignores case, so "#fff" replaces "#FFF", but "#fff9ba" only begins with it and stays.
// The new colour keeps its own spelling.
TEST(EmojiComposer, RecolourReplacesWholeColourTokensOnly) {
    std::string body = R"(<path fill="#FFF"/><path fill="#fff9ba"/><path fill="#fcd53f"/>)";
    std::string out = EmojiComposer::recolor(body, {{"#fff", "#000"}, {"#fcd53f", "#00A6ED"}});
    EXPECT_EQ(out, R"(<path fill="#000"/><path fill="#fff9ba"/><path fill="#00A6ED"/>)");
}

// Shapes are numbered through the whole body, past group borders and without counting definitions,
// so the rect after the defs is number 2.
TEST(EmojiComposer, KeepShapesCutsAnIconDownToTheListedShapes) {
    std::string body =
        R"(<g fill="none"><path id="p0"/><circle id="p1"/></g><defs><path id="d"/></defs><rect id="p2"/>)";
    std::string out = EmojiComposer::keepShapes(body, {0, 2}, "t");
    EXPECT_NE(out.find("p0"), std::string::npos);
    EXPECT_EQ(out.find("p1"), std::string::npos);
    EXPECT_NE(out.find("p2"), std::string::npos);
    EXPECT_NE(out.find("id=\"d\""), std::string::npos) << "definitions stay";
}

TEST(EmojiComposer, RecolouredIconRendersInTheNewColour) {
    EmojiSet set(EMOJI_DIR);
    std::string json = R"({"width": 64, "height": 64, "pivot": [32, 60], "layers": [
        {"icon": "star", "recolor": {"#fcd53f": "#0000ff"}}]})";
    Picture picture = Picture::fromSvg("star", "t", EmojiComposer::compose(json, "t", set));
    AtlasSprite sprite = AtlasBuilder::prepare(picture);
    EXPECT_EQ(sprite.frameWidth, 64);
    EXPECT_DOUBLE_EQ(*sprite.pivotY, 60);
    // Pixels are stored trimmed, so a canvas point needs the trim offsets taken off.
    std::uint32_t centre = sprite.pixels.at(32 - sprite.trimX, 36 - sprite.trimY);
    EXPECT_EQ(centre, 0xFF0000FFu);
}

}  // namespace
}  // namespace baker
