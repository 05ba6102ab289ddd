/*
 * Bakes a small set of SVG sources into texture atlases and checks the resulting XML and PNG
 * against each other and against the sources. The fixture runs the baker anew for each test, then
 * keeps the first atlas as a map of named pieces plus its decoded sheet. The tests compare the
 * pieces' sizes, frames and pivots with the SVGs, then look at the sheet's pixels for extruded
 * edges, overlaps and transparent gaps.
 */
#include <gtest/gtest.h>

#include <map>
#include <pugixml.hpp>

#include "tests/tools/BakeFixture.h"
#include "tools/baker/AtlasBuilder.h"
#include "tools/baker/Baker.h"
#include "tools/baker/Image.h"

namespace baker::test {
namespace {

// Pixels are 0xAARRGGBB, so the top byte is the alpha that the gap check below tests.
constexpr std::uint32_t kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kGreen = 0xFF00FF00;

struct Sub {
    PixelRect rect;
    int frameX, frameY, frameWidth, frameHeight;
    bool hasPivot;
    double pivotX, pivotY;
};

// Turns the atlas XML into a map by piece name. Text that does not parse fails the test but still
// returns, with an empty map. A repeated name would overwrite the earlier piece, which the count
// of four would reveal.
std::map<std::string, Sub> readAtlas(const std::string& xml, std::string& imagePath) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(xml.c_str()));
    pugi::xml_node atlas = doc.child("TextureAtlas");
    imagePath = atlas.attribute("imagePath").as_string();
    std::map<std::string, Sub> subs;
    for (pugi::xml_node s : atlas.children("SubTexture")) {
        // A missing attribute reads as 0, so hasPivot records whether pivotX was there at all and
        // tells "no pivot" from a pivot at 0.
        subs[s.attribute("name").as_string()] = {
            {s.attribute("x").as_int(), s.attribute("y").as_int(), s.attribute("width").as_int(),
             s.attribute("height").as_int()},
            s.attribute("frameX").as_int(),
            s.attribute("frameY").as_int(),
            s.attribute("frameWidth").as_int(),
            s.attribute("frameHeight").as_int(),
            !s.attribute("pivotX").empty(),
            s.attribute("pivotX").as_double(),
            s.attribute("pivotY").as_double()};
    }
    return subs;
}

// Each source covers one case: trimming with an explicit pivot, a nested folder with a centred
// pivot, trimming switched off, a picture with nothing drawn, and a size given only by viewBox.
class AtlasBake : public BakeFixture {
protected:
    void SetUp() override {
        BakeFixture::SetUp();
        // A red 10x8 block with a blue left column, 5 and 7 pixels in from the canvas corner.
        source("textures/01/box.svg",
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30" data-pivot="12 3">
                  <rect x="5" y="7" width="10" height="8" fill="#ff0000"/>
                  <rect x="5" y="7" width="1" height="8" fill="#0000ff"/></svg>)");
        source(
            "textures/01/deep/name/dot.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20" data-pivot="center">
                  <rect width="20" height="20" fill="#00ff00"/></svg>)");
        source(
            "textures/01/clear.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" data-trim="none"/>)");
        source("textures/01/empty.svg",
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="20"/>)");
        source("textures/02/far.svg",
               R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 12 6">
                  <rect width="12" height="6" fill="#0000ff"/></svg>)");
        // The sources must all be written before the bake; the XML and the sheet read back below
        // are its output.
        Baker(options()).run();
        std::string xml = Files::read(root_ / "app/assets/textures/1x/01.xml");
        subs_ = readAtlas(xml, imagePath_);
        sheet_ = Image::decodePng(Files::read(root_ / "app/assets/textures/1x/01.png"));
    }

    std::map<std::string, Sub> subs_;
    std::string imagePath_;
    Image sheet_;
};

TEST_F(AtlasBake, NamesFramesAndPivotsFollowTheSources) {
    EXPECT_EQ(imagePath_, "01.png");
    // The four pieces come from textures/01; "far" belongs to the second atlas, checked at the
    // end.
    ASSERT_EQ(subs_.size(), 4u);
    struct Expect {
        const char* name;
        int width, height, frameX, frameY, frameWidth, frameHeight;
        bool hasPivot;
        double pivotX, pivotY;
    };
    // Frame offsets are the negated trim: the box starts at (5, 7) on its 40 x 30 canvas, so its
    // frame is at (-5, -7) while its pivot stays in canvas coordinates. "clear" keeps its 16 x 16
    // pixels because trimming is off, whereas "empty" shrinks to a single pixel with its full 30 x
    // 20 frame.
    const Expect table[] = {
        {"box", 10, 8, -5, -7, 40, 30, true, 12, 3},
        {"deep/name/dot", 20, 20, 0, 0, 20, 20, true, 10, 10},
        {"clear", 16, 16, 0, 0, 16, 16, false, 0, 0},
        {"empty", 1, 1, 0, 0, 30, 20, false, 0, 0},
    };
    for (const Expect& e : table) {
        SCOPED_TRACE(e.name);
        ASSERT_TRUE(subs_.count(e.name));
        const Sub& s = subs_.at(e.name);
        EXPECT_EQ(s.rect.width, e.width);
        EXPECT_EQ(s.rect.height, e.height);
        EXPECT_EQ(s.frameX, e.frameX);
        EXPECT_EQ(s.frameY, e.frameY);
        EXPECT_EQ(s.frameWidth, e.frameWidth);
        EXPECT_EQ(s.frameHeight, e.frameHeight);
        EXPECT_EQ(s.hasPivot, e.hasPivot);
        if (e.hasPivot) {
            EXPECT_DOUBLE_EQ(s.pivotX, e.pivotX);
            EXPECT_DOUBLE_EQ(s.pivotY, e.pivotY);
        }
    }
    std::string otherPath;
    auto other = readAtlas(Files::read(root_ / "app/assets/textures/1x/02.xml"), otherPath);
    EXPECT_EQ(otherPath, "02.png");
    ASSERT_TRUE(other.count("far"));
    EXPECT_EQ(other.at("far").frameWidth, 12);
}

TEST_F(AtlasBake, PiecesHoldTheirPixelsWithExtrudedEdges) {
    const Sub& box = subs_.at("box");
    const int e = AtlasBuilder::kExtrude;
    // The loops run kExtrude pixels past the piece on each side, where the nearest edge pixel must
    // be repeated.
    for (int y = box.rect.y - e; y < box.rect.bottom() + e; ++y) {
        for (int x = box.rect.x - e; x < box.rect.right() + e; ++x) {
            // The piece's first column is blue, so its copies to the left are blue too; everything
            // right of it is red.
            std::uint32_t expected = x <= box.rect.x ? kBlue : kRed;
            ASSERT_EQ(sheet_.at(x, y), expected) << "at " << x << "," << y;
        }
    }
    const Sub& dot = subs_.at("deep/name/dot");
    // Opposite corners of the extruded area show that it grows diagonally as well. right() and
    // bottom() are exclusive, hence the -1.
    EXPECT_EQ(sheet_.at(dot.rect.x - e, dot.rect.y - e), kGreen);
    EXPECT_EQ(sheet_.at(dot.rect.right() + e - 1, dot.rect.bottom() + e - 1), kGreen);
}

TEST_F(AtlasBake, PaddedPiecesNeverOverlapAndTheGapsStayTransparent) {
    const int e = AtlasBuilder::kExtrude, p = AtlasBuilder::kPadding;
    std::vector<PixelRect> cells;
    for (const auto& [name, s] : subs_) {
        // A cell is the piece with its extrusion on both sides and the padding on the right and
        // bottom only. Cells that merely touch therefore still leave kPadding pixels between two
        // extruded edges.
        cells.push_back(
            {s.rect.x - e, s.rect.y - e, s.rect.width + 2 * e + p, s.rect.height + 2 * e + p});
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_GE(cells[i].x, 0);
        EXPECT_GE(cells[i].y, 0);
        EXPECT_LE(cells[i].right(), sheet_.width());
        EXPECT_LE(cells[i].bottom(), sheet_.height());
        // Comparing with earlier cells only visits each pair once.
        for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(cells[i].intersects(cells[j]));
    }
    for (int y = 0; y < sheet_.height(); ++y) {
        for (int x = 0; x < sheet_.width(); ++x) {
            bool inPiece = false;
            for (const auto& [name, s] : subs_) {
                // The padding is left out here, unlike in the cells above, so that its pixels
                // count as gap and must have zero alpha.
                PixelRect grown{s.rect.x - e, s.rect.y - e, s.rect.width + 2 * e,
                                s.rect.height + 2 * e};
                inPiece = inPiece || grown.contains({x, y, 1, 1});
            }
            if (!inPiece) {
                ASSERT_EQ(sheet_.at(x, y) >> 24, 0u) << "padding pixel " << x << "," << y;
            }
        }
    }
}

}  // namespace
}  // namespace baker::test
