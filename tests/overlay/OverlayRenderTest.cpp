#include <gtest/gtest.h>

#include <memory>

#include "GlContext.h"
#include "engine/display/DisplayList.h"
#include "engine/display/Quad.h"
#include "engine/display/TextField.h"
#include "engine/overlay/OverlayLayer.h"
#include "engine/overlay/TiledFill.h"

using engine::app::ScreenInfo;
using engine::render::GpuTexture;
using engine::render::Pixels;
using engine::render::Texture;
using namespace engine::display;
using namespace engine::overlay;

namespace {

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

Rgb at(const Pixels& p, int x, int y) {
    const uint8_t* px = p.at(x, y);
    return {px[0], px[1], px[2]};
}

// A 4x4 tile: green on the left half, blue on the right half.
Texture tile() {
    Pixels p(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            uint8_t* px = p.at(x, y);
            px[1] = x < 2 ? 255 : 0;
            px[2] = x < 2 ? 0 : 255;
            px[3] = 255;
        }
    return Texture(std::make_shared<GpuTexture>(std::move(p), false));
}

class OverlayRenderTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(gl.runtime().ok()) << gl.runtime().error(); }

    testsupport::GlContext gl{480, 320};
    DisplayList gpu{240, 160};  // drawn at twice its size
    OverlayLayer overlay{ScreenInfo{480, 320, 96, "test"}};
};

}  // namespace

TEST_F(OverlayRenderTest, TheOverlayDrawsOverTheGpuPictureAndOnWhenItIsStopped) {
    gpu.setViewport(0, 0, 480, 320);
    gpu.setWindowHeight(320);
    gpu.stage().setColor(0xff0000);
    gpu.start();
    overlay.stage().add<Quad>(100, 100, 0x0000ff);
    auto* fill = overlay.stage().add<TiledFill>(tile(), 10, 6);
    fill->setPosition(200, 200);

    gpu.render();
    overlay.render();
    Pixels frame = gl.readScreen();
    const Rgb red{255, 0, 0}, blue{0, 0, 255}, green{0, 255, 0};
    EXPECT_EQ(at(frame, 50, 50), blue);
    EXPECT_EQ(at(frame, 300, 50), red);  // the GPU layer shows where the overlay is empty
    // Tiles repeat from the fill's corner; the last column and row are cut.
    const struct {
        int x, y;
        Rgb colour;
    } tiles[] = {{200, 200, green}, {203, 200, blue},  {204, 201, green}, {207, 203, blue},
                 {208, 205, green}, {209, 204, green}, {210, 201, red},   {201, 206, red}};
    for (const auto& t : tiles) {
        SCOPED_TRACE(std::to_string(t.x) + "," + std::to_string(t.y));
        EXPECT_EQ(at(frame, t.x, t.y), t.colour);
    }

    // The GPU layer stops with its drawing: the overlay clears and draws alone.
    gpu.stop(true);
    overlay.showAlert("Cannot Open Page", "Offline", {"OK", "Retry"}, {});
    gpu.render();
    overlay.render(0x000000);
    frame = gl.readScreen();
    EXPECT_EQ(at(frame, 300, 50), (Rgb{0, 0, 0}));
    EXPECT_EQ(at(frame, 50, 50), (Rgb{0, 0, 153}));  // under the alert's dimmed backdrop
    auto panel = overlay.showAlert("a", "b", {}, {})->part("panel")->bounds(nullptr);
    overlay.render(0x000000);
    frame = gl.readScreen();
    EXPECT_EQ(at(frame, int(panel.x) + 2, int(panel.y) + 2), (Rgb{255, 255, 255}));
}
