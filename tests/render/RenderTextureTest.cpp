#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "GlScene.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/RenderTexture.h"
#include "engine/render/GlContext.h"
#include "engine/render/GpuTexture.h"

using namespace engine::display;
using engine::render::Matrix;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

class RenderTextureTest : public GlScene {
public:
    // The canvas shown at (90, 60) over a grey card, so that its transparent
    // parts show grey.
    void showCanvas(RenderTexture& canvas) {
        list->stage().add<Quad>(300, 200, 0xd0d0d0)->setPosition(90, 60);
        list->stage().add<Image>(canvas.texture())->setPosition(90, 60);
    }

    // Passes of paint, each drawn over the ones before.
    static void paintPass(RenderTexture& canvas, int pass) {
        if (pass == 0) {  // twenty tinted, turning dabs in one bundle
            Image dab(softEllipse(40, 16));
            dab.setPivot(20, 8);
            const uint32_t colors[] = {0xff0000, 0x00a0ff, 0x20c020, 0xffa000};
            canvas.drawBundled([&] {
                for (int i = 0; i < 20; ++i) {
                    dab.setPosition(20 + float(i) * 13, 100 + 60 * std::sin(float(i) * 0.4f));
                    dab.setRotation(float(i) * 0.2f);
                    dab.setColor(colors[i % 4]);
                    canvas.draw(dab);
                }
            });
        } else if (pass == 1) {  // a half-transparent square, turned, over the dabs
            Image square(assets->getTexture("red"));
            square.setPivot(16, 16);
            square.setPosition(150, 100);
            square.setScale(3);
            square.setRotation(kPi / 6);
            canvas.draw(square, 0.5f);
        } else {  // a container drawn through a matrix instead of its own place
            Sprite group;
            group.add<Quad>(30, 30, 0x2040ff);
            group.add<Image>(assets->getTexture("blue_trimmed"))->setPosition(20, 20);
            group.setPosition(1000, 1000);  // ignored: the matrix places it
            canvas.draw(group, Matrix::compose(240, 30, 0, 0, 1.5f, 1.5f, -0.3f));
        }
    }
};

}  // namespace

TEST_F(RenderTextureTest, PassesOfTintedTurnedAndHalfTransparentDrawsPileUp) {
    engine::render::Painter painter;
    RenderTexture canvas(300, 200, &painter);
    showCanvas(canvas);
    for (int pass = 0; pass < 3; ++pass) {
        int callsBefore = painter.drawCalls();
        paintPass(canvas, pass);
        if (pass == 0) {
            EXPECT_EQ(painter.drawCalls() - callsBefore, 1) << "one bundle, one batch";
        }
    }
    EXPECT_TRUE(testsupport::matchesGolden(draw(), "paint_canvas"));

    // The copy in main memory holds the paint: the half-transparent red
    // square where no dab lies, premultiplied.
    const uint8_t* inside = canvas.pixels().at(160, 130);
    EXPECT_NEAR(inside[0], 128, 2);
    EXPECT_EQ(inside[1], 0);
    EXPECT_NEAR(inside[3], 128, 2);
}

TEST_F(RenderTextureTest, OnlyClearEmptiesIt) {
    RenderTexture canvas(300, 200);
    showCanvas(canvas);
    paintPass(canvas, 1);
    draw();
    paintPass(canvas, 0);
    EXPECT_NE(rgb(draw(), 90 + 150, 60 + 60), 0xd0d0d0u) << "earlier paint stays";

    canvas.clear();
    EXPECT_EQ(rgb(draw(), 90 + 150, 60 + 60), 0xd0d0d0u);
    for (uint8_t channel : canvas.pixels().rgba) ASSERT_EQ(channel, 0);

    canvas.clear(0x00ff00, 1.0f);
    auto picture = draw();
    EXPECT_EQ(rgb(picture, 90, 60), 0x00ff00u);
    EXPECT_EQ(rgb(picture, 389, 259), 0x00ff00u);
    EXPECT_EQ(rgb(picture, 390, 260), 0xffffffu) << "beyond the canvas";
}

TEST_F(RenderTextureTest, PaintSurvivesALostContext) {
    RenderTexture canvas(300, 200);
    showCanvas(canvas);
    paintPass(canvas, 0);
    paintPass(canvas, 1);  // reads back only the part it changed
    auto before = draw();

    // The context is gone: every GL name is forgotten and the textures are
    // made again from their copies in main memory.
    list->painter().forgetGlObjects();
    engine::render::GlContext::restoreTextures();
    EXPECT_TRUE(testsupport::matchesGolden(draw(), "paint_canvas_two_passes"));
    EXPECT_EQ(draw().rgba, before.rgba);

    // Painting goes on in the new context, over the restored paint.
    paintPass(canvas, 2);
    EXPECT_TRUE(testsupport::matchesGolden(draw(), "paint_canvas"));
}
