/*
 * Checks that a snapshot of the display list holds the same picture as the drawn screen, and that
 * its size and row order follow the viewport. Both tests build the same scene and take the
 * snapshot without drawing first.
 */
#include <gtest/gtest.h>

#include "GlScene.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"

using namespace engine::display;

namespace {

class SnapshotTest : public GlScene {
public:
    void buildScene() {
        list->stage().setColor(0x203040);
        list->stage().add<Quad>(40, 40, 0xffcc00)->setPosition(100, 50);
        Image* red = list->stage().add<Image>(assets->getTexture("red"));
        red->setPosition(300, 200);
        red->setRotation(0.5f);
        red->setAlpha(0.5f);
    }
};

}  // namespace

TEST_F(SnapshotTest, HoldsWhatTheScreenShows) {
    buildScene();
    engine::render::Pixels shot = list->snapshot();
    ASSERT_EQ(shot.width, 480);
    ASSERT_EQ(shot.height, 320);
    // The screen is drawn as before after the snapshot, and shows the same.
    EXPECT_TRUE(testsupport::matchesGolden(shot, "snapshot"));
    auto screen = draw();
    // A channel may be off by 1; from 2 on it counts. The size checks above keep the index within
    // both pictures.
    size_t differing = 0;
    for (size_t i = 0; i < shot.rgba.size(); ++i)
        if (std::abs(shot.rgba[i] - screen.rgba[i]) > 1) ++differing;
    EXPECT_EQ(differing, 0u);
}

TEST_F(SnapshotTest, IsInDevicePixelsRowsTopToBottom) {
    buildScene();
    list->setViewport(0, 0, 720, 480);  // 1.5 pixels per point
    engine::render::Pixels shot = list->snapshot();
    ASSERT_EQ(shot.width, 720);
    ASSERT_EQ(shot.height, 480);
    struct Probe {
        int x, y;
        uint32_t color;
    };
    // The probes hug the quad's edges, so that a wrong scale or offset shows. With rows running
    // bottom to top, (151, 76) would read row 479 - 76 = 403 and find the background.
    const Probe probes[] = {
        {151, 76, 0xffcc00}, {208, 133, 0xffcc00},  // the quad: 150..210 x 75..135
        {148, 76, 0x203040}, {151, 73, 0x203040},  {212, 133, 0x203040},
        {0, 0, 0x203040},    {719, 479, 0x203040},
    };
    for (const Probe& p : probes) EXPECT_EQ(rgb(shot, p.x, p.y), p.color) << p.x << "," << p.y;
    for (size_t i = 3; i < shot.rgba.size(); i += 4) ASSERT_EQ(shot.rgba[i], 255) << "opaque";
}
