#include <gtest/gtest.h>

#include "GlScene.h"
#include "engine/display/Image.h"
#include "engine/display/PixelMaskSprite.h"
#include "engine/display/Quad.h"
#include "engine/render/GlContext.h"
#include "engine/render/GpuTexture.h"

using namespace engine::display;

namespace {

class PixelMaskTest : public GlScene {
public:
    // Content: an orange card larger than the mask and a blue square on it.
    // Mask: a soft disc and a bar that sticks out to the right of the card.
    PixelMaskSprite* masked(float x, bool animated, Quad** square) {
        auto* box = list->stage().add<PixelMaskSprite>();
        box->setPosition(x, 60);
        box->setAnimated(animated);
        box->add<Quad>(200, 200, 0xff8800)->setPosition(-20, -20);
        *square = box->add<Quad>(60, 60, 0x2040ff);
        (*square)->setPosition(10, 10);
        auto mask = std::make_unique<Sprite>();
        mask->add<Image>(softEllipse(140, 140))->setPosition(10, 10);
        mask->add<Quad>(200, 20)->setPosition(-10, 70);
        box->setMask(std::move(mask));
        return box;
    }

    // Whether two pictures show the same in a container's area: the left one
    // (x 0) or the right one (x 240).
    static bool sameArea(const engine::render::Pixels& a, int ax, const engine::render::Pixels& b,
                         int bx) {
        for (int y = 40; y < 280; ++y)
            for (int x = 0; x < 230; ++x)
                for (int c = 0; c < 4; ++c)
                    if (std::abs(a.at(ax + x, y)[c] - b.at(bx + x, y)[c]) > 1) return false;
        return true;
    }
    static bool sidesMatch(const engine::render::Pixels& p) { return sameArea(p, 0, p, 240); }
};

}  // namespace

TEST_F(PixelMaskTest, AnimatedRedrawsEachFrameCachedWaitsForAnUpdate) {
    Quad *moving = nullptr, *still = nullptr;
    PixelMaskSprite* animated = masked(0, true, &moving);
    PixelMaskSprite* cached = masked(240, false, &still);

    auto first = draw();
    EXPECT_TRUE(testsupport::matchesGolden(first, "mask_first"));
    EXPECT_TRUE(sidesMatch(first));
    EXPECT_EQ(rgb(first, 0 + 80, 60 + 80), 0xff8800u) << "inside the disc";
    EXPECT_EQ(rgb(first, 0 + 185, 60 + 80), 0xffffffu) << "on the bar, beyond the content";
    EXPECT_EQ(rgb(first, 0 + 175, 60 + 80), 0xff8800u) << "on the bar, on the content";
    EXPECT_EQ(rgb(first, 0 + 170, 60 + 10), 0xffffffu) << "content outside the mask";

    moving->setPosition(90, 90);
    still->setPosition(90, 90);
    auto changed = draw();
    EXPECT_TRUE(testsupport::matchesGolden(changed, "mask_modes"));
    EXPECT_FALSE(sidesMatch(changed));

    cached->update();  // one fresh picture, then cached again
    EXPECT_TRUE(sidesMatch(draw()));
    still->setPosition(10, 10);
    EXPECT_TRUE(sidesMatch(draw()));

    // Switching animation off keeps the content as it is at that moment.
    moving->setPosition(10, 10);
    animated->setAnimated(false);
    EXPECT_TRUE(sameArea(draw(), 0, first, 0));
    moving->setPosition(90, 90);
    EXPECT_TRUE(sameArea(draw(), 0, first, 0));
}

TEST_F(PixelMaskTest, CachedPictureComesBackAfterALostContext) {
    Quad* square = nullptr;
    masked(0, false, &square);
    auto before = draw();
    list->painter().forgetGlObjects();
    engine::render::GlContext::restoreTextures();
    EXPECT_EQ(draw().rgba, before.rgba);
}
