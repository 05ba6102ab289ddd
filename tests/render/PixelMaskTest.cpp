#include <gtest/gtest.h>

#include "GlScene.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/PixelMaskSprite.h"
#include "engine/display/Quad.h"
#include "engine/display/RenderTexture.h"
#include "engine/display/Stroke.h"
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

    // A container over every kind of content: a card and a square, an atlas picture, a movie
    // clip, a group holding a square, a canvas and a band; its mask a soft disc.
    struct Scene {
        PixelMaskSprite* box;
        Quad* square;
        Image* picture;
        MovieClip* clip;
        Sprite* group;
        Stroke* band;
        std::unique_ptr<RenderTexture> canvas = std::make_unique<RenderTexture>(60, 40);
    };
    Scene scene(float x) {
        Scene s{};
        s.box = list->stage().add<PixelMaskSprite>();
        s.box->setPosition(x, 60);
        s.box->add<Quad>(200, 200, 0xff8800)->setPosition(-20, -20);
        s.square = s.box->add<Quad>(40, 40, 0x2040ff);
        s.square->setPosition(20, 20);
        s.picture = s.box->add<Image>(assets->getTexture("red"));
        s.picture->setPosition(110, 20);
        s.clip = s.box->add<MovieClip>(
            std::vector{assets->getTexture("anim/green_01"), assets->getTexture("anim/green_02")},
            10.0f);
        s.clip->setPosition(20, 110);
        s.group = s.box->add<Sprite>();
        s.group->setPosition(70, 70);
        s.group->add<Quad>(20, 20, 0x20c020);
        s.box->add<Image>(s.canvas->texture())->setPosition(100, 100);
        s.band = s.box->add<Stroke>();
        s.band->addVertex(10, 150, 8, 0x000000);
        s.band->addVertex(80, 160, 8, 0x000000);
        auto mask = std::make_unique<Image>(softEllipse(180, 180));
        mask->setPosition(5, 5);
        s.box->setMask(std::move(mask));
        s.box->setAnimated(true);
        return s;
    }
    static uint64_t pictureId(const PixelMaskSprite& box) { return box.picture()->contentId(); }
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

// Every kind of change under an animated container, and none: the animated container (left)
// shows what a container made afresh for every frame shows (right), and makes its picture again
// exactly when something under it or its mask changed.
TEST_F(PixelMaskTest, AnAnimatedPictureIsMadeAgainWhenAndOnlyWhenItsLookChanged) {
    struct Case {
        const char* change;
        std::function<void(Scene&)> apply;
        bool remade;
    };
    const Case cases[] = {
        {"nothing", [](Scene&) {}, false},
        {"a child moves", [](Scene& s) { s.square->setPosition(60, 40); }, true},
        {"a child turns", [](Scene& s) { s.square->setRotation(0.4f); }, true},
        {"a child grows", [](Scene& s) { s.square->setScale(1.5f); }, true},
        {"a child fades", [](Scene& s) { s.square->setAlpha(0.4f); }, true},
        {"a child is tinted", [](Scene& s) { s.picture->setColor(0x40ff40); }, true},
        {"a child hides", [](Scene& s) { s.square->setVisible(false); }, true},
        {"a hidden child moves", [](Scene& s) { s.square->setX(0); }, false},
        {"a child shows again", [](Scene& s) { s.square->setVisible(true); }, true},
        {"an image takes another texture",
         [](Scene& s) { s.picture->setTexture(assets->getTexture("blue_trimmed")); }, true},
        {"a movie clip steps on", [](Scene& s) { s.clip->advanceTime(0.1); }, true},
        {"a canvas is painted",
         [](Scene& s) {
             Quad dab(30, 20, 0xff00ff);
             s.canvas->draw(dab);
         },
         true},
        {"a grandchild moves", [](Scene& s) { s.group->getChildAt(0)->setX(15); }, true},
        {"a band gets a point", [](Scene& s) { s.band->addVertex(120, 140, 8, 0x000000); }, true},
        {"a child is added", [](Scene& s) { s.box->add<Quad>(30, 30, 0)->setPosition(90, 5); },
         true},
        {"a child is removed", [](Scene& s) { s.box->removeChildAt(s.box->numChildren() - 1); },
         true},
        {"the mask moves", [](Scene& s) { s.box->mask()->setX(20); }, true},
        {"the container moves", [](Scene& s) { s.box->setY(40); }, false},
    };
    Scene left = scene(0), right = scene(240);
    ASSERT_TRUE(sidesMatch(draw()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        const uint64_t before = pictureId(*left.box);
        c.apply(left);
        c.apply(right);
        right.box->update();
        EXPECT_TRUE(sidesMatch(draw()));
        EXPECT_EQ(pictureId(*left.box) != before, c.remade);
    }
}
