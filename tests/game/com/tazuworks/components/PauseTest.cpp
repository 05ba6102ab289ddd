// The pause overlay on overlays of their own: its fit to a wide and a narrow screen, the picture
// covering the screen, and a click anywhere resuming.
#include <gtest/gtest.h>

#include "engine/app/Files.h"
#include "engine/overlay/OverlayLayer.h"
#include "game/com/tazuworks/components/Pause.h"

using engine::app::PointerPhase;
using engine::app::ScreenInfo;

// Both screens share one check because the fit must hold whichever side limits it. The callback
// adds to a counter made anew for each screen, so a count never carries over.
TEST(Pause, CoversTheScreenWithItsPictureHiddenAndAnyClickResumes) {
    engine::app::Files::setAppDir(APP_DIR);  // the baked picture, 960 x 640
    struct Case {
        const char* what;
        int width, height;
        float dpi, scale;
        bool byHeight;  // the picture is flatter than the screen
    };
    // The picture's shape is 960 / 640 = 1.5. On 2048 x 1536 (1.33) it has to fill the height,
    // which makes it 1536 * 1.5 = 2304 wide; on 1136 x 640 (1.775) it has to fill the width, which
    // makes it about 757 high.
    const Case cases[] = {
        {"9.7 inch tablet", 2048, 1536, 264, 2048.0f / 960, true},
        {"4 inch phone lying down", 1136, 640, 326, 1136.0f / 960 * 1.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::overlay::OverlayLayer layer{ScreenInfo{c.width, c.height, c.dpi, "test"}};
        int resumed = 0;
        auto* pause = layer.stage().add<game::Pause>([&] { ++resumed; });
        pause->center(c.dpi);
        EXPECT_FLOAT_EQ(pause->scaleX(), c.scale);
        EXPECT_FLOAT_EQ(pause->x(), float(c.width) / 2);
        EXPECT_FLOAT_EQ(pause->y(), float(c.height) / 2);
        // Bounds are taken in the stage's space, so the scale set by center() is already in them
        // and they compare directly with screen pixels.
        auto cover = pause->part("bad")->bounds(&layer.stage());
        EXPECT_NEAR(cover.width, c.width, 0.01);
        EXPECT_NEAR(cover.height, c.height, 0.01);

        auto* image = pause->part("image");
        EXPECT_FALSE(image->visible());
        auto shown = image->bounds(&layer.stage());
        EXPECT_NEAR(shown.width / shown.height, 1.5, 1e-3) << "keeps its shape";
        EXPECT_NEAR(c.byHeight ? shown.height : shown.width, c.byHeight ? c.height : c.width, 0.01);
        // The longer side may run past the screen but must leave no gap: 2304 centred on 2048 goes
        // from -128 to 2176.
        EXPECT_LE(shown.x, 0.01);
        EXPECT_LE(shown.y, 0.01);
        EXPECT_GE(shown.right(), c.width - 0.01);
        EXPECT_GE(shown.bottom(), c.height - 0.01);

        // Two opposite corners and the middle. The overlay has to go on answering after the first
        // tap, as three taps must give three calls.
        for (auto [x, y] :
             {std::pair{2.0f, 2.0f}, std::pair{float(c.width) / 2, float(c.height) / 2},
              std::pair{float(c.width) - 2, float(c.height) - 2}}) {
            layer.routePointer(1, PointerPhase::Began, x, y);
            layer.routePointer(1, PointerPhase::Ended, x, y);
        }
        EXPECT_EQ(resumed, 3);
    }
    engine::overlay::OverlayLayer layer{ScreenInfo{960, 640, 96, "test"}};
    layer.stage().add<game::Pause>()->center(96);
    layer.routePointer(1, PointerPhase::Began, 10, 10);
    layer.routePointer(1, PointerPhase::Ended, 10, 10);  // no callback: nothing happens
    // The folder is set through a static call and outlives this test, so it is cleared for
    // whatever runs next in the program.
    engine::app::Files::setAppDir({});
}
