/*
 * Draws small scenes through a display list into a hidden window and checks them against golden
 * pictures, by exact byte comparison or by the number of draw calls. The base fixture supplies the
 * window and the loaded atlas once for the suite and a fresh list for each test. The tests for
 * suspended drawing and lost contexts take a picture first and compare a later one with it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <numbers>

#include "GlContext.h"
#include "GlScene.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/DisplayList.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Quad.h"
#include "engine/display/TextField.h"

using namespace engine::display;
using engine::assets::AssetManager;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

class RenderTest : public GlScene {
public:
    // Hides the base's static function of the same name, so it has to call that one itself;
    // without the call gl and assets would stay null. The default font serves the text scene,
    // which names none.
    static void SetUpTestSuite() {
        GlScene::SetUpTestSuite();
        TextField::setDefaultFont("/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf");
    }

    Image* image(const std::string& name, float x, float y) {
        Image* img = list->stage().add<Image>(assets->getTexture(name));
        img->setPosition(x, y);
        return img;
    }
};

}  // namespace

TEST_F(RenderTest, ScenesMatchTheirGoldens) {
    struct Scene {
        const char* name;
        std::function<void(RenderTest&)> build;
    };
    const Scene scenes[] = {
        {"images",
         [](RenderTest& t) {
             t.image("red", 10, 10);
             t.image("blue_trimmed", 60, 10);  // drawn 8 points in from its frame
             Image* big = t.image("anim/green_01", 120, 10);
             big->setWidth(64);
             big->setHeight(32);
             Image* mirrored = t.image("red", 260, 10);
             mirrored->setScaleX(-1);
         }},
        {"rotation_pivot",
         [](RenderTest& t) {
             Image* a = t.image("red", 100, 100);
             a->setPivot(16, 16);
             a->setRotation(kPi / 4);
             Image* b = t.image("red", 200, 100);
             b->setRotation(kPi / 6);  // about its top-left corner
             Image* c = t.image("red", 300, 100);
             // The pivot lands on the position, so at scale 2 the image's own origin falls at x
             // 300 - 2 * 32 = 236, y 100 - 2 * 32 = 36.
             c->setPivot(32, 32);
             c->setScale(2);
         }},
        {"alpha_tint",
         [](RenderTest& t) {
             t.list->stage().add<Quad>(200, 100, 0x000000)->setPosition(0, 100);
             Image* half = t.image("red", 20, 120);
             half->setAlpha(0.5f);
             Image* tinted = t.image("blue_trimmed", 80, 110);
             tinted->setColor(0x808080);
             Quad* q = t.list->stage().add<Quad>(60, 40, 0xff8800);
             q->setPosition(300, 50);
             Sprite* group = t.list->stage().add<Sprite>();
             group->setAlpha(0.5f);
             group->add<Quad>(40, 40, 0x0000ff)->setPosition(320, 60);  // alpha multiplies
         }},
        {"clip",
         [](RenderTest& t) {
             auto* clip = t.list->stage().add<MovieClip>(t.assets->getTextures("anim/"), 10);
             clip->setPosition(50, 50);
             clip->setScale(4);
             clip->advanceTime(0.1);  // second frame: the blue square
         }},
        {"text",
         [](RenderTest& t) {
             auto* text = t.list->stage().add<TextField>(300, 60, "Hello, cars!", 24, 0x2040a0);
             text->setPosition(90, 130);
         }},
    };
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.name);
        // The framework has run SetUp once already; running it again swaps in an empty white list,
        // so that no scene shows through in the next one's picture.
        SetUp();
        scene.build(*this);
        EXPECT_TRUE(testsupport::matchesGolden(draw(), scene.name));
    }
}

TEST_F(RenderTest, ImagesOfOneAtlasDrawInOneCall) {
    for (int i = 0; i < 200; ++i) {
        Image* img = image(i % 2 ? "red" : "anim/green_02", float(i % 20) * 24, float(i / 20) * 30);
        img->setRotation(float(i) * 0.1f);
        img->setAlpha(i % 3 ? 1.0f : 0.5f);
    }
    draw();
    // Position, rotation and alpha differ between the images, but the atlas texture and the blend
    // mode don't, so all 200 share one batch.
    EXPECT_EQ(list->drawCalls(), 1);

    // A texture or blend change between neighbours splits the stream.
    list->stage().add<Quad>(10, 10);
    image("red", 0, 0)->setBlendMode(engine::render::BlendMode::Add);
    draw();
    // The count covers the latest render alone: the 200 images, the untextured quad and the
    // additive image make 1 + 1 + 1.
    EXPECT_EQ(list->drawCalls(), 3);
}

TEST_F(RenderTest, StoppingWithoutRenderingLeavesThePictureAlone) {
    image("red", 10, 10);
    auto before = draw();
    list->stop(true);
    // This quad would turn the whole screen green, so any drawing would break the comparison.
    list->stage().add<Quad>(480, 320, 0x00ff00);
    gl->readScreen();
    list->render();  // suspended: nothing drawn
    EXPECT_EQ(gl->readScreen().rgba, before.rgba);
}

TEST_F(RenderTest, TexturesComeBackAfterALostContext) {
    image("red", 10, 10);
    image("blue_trimmed", 60, 10);
    auto before = draw();
    int restored = 0;
    assets->addTexturesRestoredListener([&] { ++restored; });
    list->painter().forgetGlObjects();  // as if the context had been made anew
    assets->restoreTextures();
    // The listener has run by the time restoreTextures returns, before anything is drawn.
    EXPECT_EQ(restored, 1);
    EXPECT_EQ(draw().rgba, before.rgba);
}
