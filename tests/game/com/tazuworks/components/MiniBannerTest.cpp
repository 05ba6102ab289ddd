// The mini banner against the web-content cache checking a loopback server:
// when its completion callback runs, what play and stop do to it, and how it
// scales with the screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "engine/app/Files.h"
#include "engine/app/MainQueue.h"
#include "engine/app/Timers.h"
#include "engine/net/UrlLoader.h"
#include "engine/overlay/OverlayLayer.h"
#include "game/com/tazuworks/components/FileDownloader.h"
#include "game/com/tazuworks/components/MiniBanner.h"
#include "game/com/tazuworks/components/WebAddress.h"
#include "game/com/tazuworks/components/WebProxy.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/TestHttpServer.h"

namespace fs = std::filesystem;
using engine::app::Files;
using game::MiniBanner;
using game::WebProxy;

namespace {

// Sets up the cache, file loader and timers that banners reach through static state, so the order
// in SetUp and TearDown matters. Network work moves only in pump() and time only in afterMs().
class MiniBannerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs side by side apart. The directory is emptied first, since
        // an earlier run with the same id could have left cached content in it.
        storage = fs::temp_directory_path() / ("minibanner-" + std::to_string(::getpid()));
        fs::remove_all(storage);
        engine::app::Files::setStorageDir(storage);
        game::FileDownloader::useLoader(&loader);
        engine::app::Timers::setShared(&timers);
        const fs::path fixtures = fs::path(FIXTURES_DIR) / "webcontent";
        std::string content = Files::readText(fixtures / "webcontent.xml").value_or("");
        // Points the addresses inside the content back at this test's own server.
        content = std::regex_replace(content, std::regex("\\{base\\}"), server.url(""));
        content = std::regex_replace(content, std::regex("\\{timestamp\\}"), "1");
        server.route("/webcontent.xml", Route(200, content));
        server.route("/banner.png",
                     Route(200, Files::readText(fixtures / "banner.png").value_or("")));
        WebProxy::reset();
        game::WebAddress::allowHttp = true;
        WebProxy::webcontentUrl = server.url("/webcontent.xml");
    }
    // The loader and timers are members of the fixture, so the static pointers to them are cleared
    // before they are destroyed.
    void TearDown() override {
        WebProxy::reset();
        engine::app::Timers::setShared(nullptr);
        game::FileDownloader::useLoader(nullptr);
        engine::app::Files::setStorageDir({});
        fs::remove_all(storage);
    }

    void pump() {
        loader.pump();
        // Drained after the loader, so that work the loader has just queued runs in the same
        // round.
        engine::app::MainQueue::shared().drain();
    }
    // Runs the cache's check until it has completed.
    void completeCheck() {
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(pumpUntil([this] { pump(); }, [] { return WebProxy::isComplete; }));
    }
    // A banner counting its completion callbacks.
    std::unique_ptr<MiniBanner> banner() {
        return std::make_unique<MiniBanner>([this] { ++callbacks; });
    }
    void afterMs(int ms) { timers.update(timers.now() + ms); }

    fs::path storage;
    TestHttpServer server;
    engine::net::UrlLoader loader;
    engine::app::Timers timers;
    int callbacks = 0;
};

}  // namespace

TEST_F(MiniBannerTest, MadeAfterTheCheckCompletedItCallsBackAbout30MsLaterNotAtOnce) {
    auto first = banner();
    // The first banner exists before the check ends, so its callback comes with the completion and
    // needs no timer.
    completeCheck();
    ASSERT_EQ(callbacks, 1);
    ASSERT_TRUE(WebProxy::miniBanerBitmap);

    auto late = banner();
    EXPECT_EQ(callbacks, 1) << "not during construction";
    // 29 ms and then 2 more bracket the 30 ms delay.
    afterMs(29);
    EXPECT_EQ(callbacks, 1);
    afterMs(2);
    EXPECT_EQ(callbacks, 2);
    EXPECT_TRUE(late->isComplete);
    EXPECT_EQ(late->numChildren(), 1);
}

TEST_F(MiniBannerTest, StopHoldsNothingBackPlayRepeatsTheCallbackOnceTheBannerIsShown) {
    auto shown = banner();
    shown->play();
    EXPECT_EQ(callbacks, 0) << "play before any content";
    EXPECT_FALSE(shown->isComplete);
    shown->stop();
    completeCheck();
    EXPECT_EQ(callbacks, 1) << "a banner arriving while stopped still calls back";
    shown->play();
    EXPECT_FALSE(shown->stopped());
    EXPECT_EQ(callbacks, 2);
    shown->play();
    EXPECT_EQ(callbacks, 3);
}

TEST_F(MiniBannerTest, TheBannerScalesByTheLongSideOfTheScreenOver960) {
    auto first = banner();
    completeCheck();
    // Swaps the downloaded picture for one of known size and clears the stored size, so that the
    // expected values follow from 300 by 75.
    WebProxy::miniBanerBitmap = std::make_shared<engine::assets::Bitmap>(300, 75);
    WebProxy::miniBannerSize = {};
    struct Case {
        int width, height;
        float shownWidth;
    };
    // The long side gives 1920 / 960 = 2, so 300 becomes 600 wide and 150 high whichever way the
    // screen is held. At 960 the picture keeps its own size.
    for (Case c : {Case{1920, 1080, 600}, Case{1080, 1920, 600}, Case{960, 640, 300}}) {
        SCOPED_TRACE(c.width);
        engine::overlay::OverlayLayer layer{{c.width, c.height, 160, "test"}};
        MiniBanner* shown = layer.stage().addChild(banner());
        // The check is long complete, so this banner gets its picture by the delayed path and has
        // no size to measure until the timer has fired.
        afterMs(31);
        EXPECT_FLOAT_EQ(shown->width(), c.shownWidth);
        EXPECT_FLOAT_EQ(shown->banner_width, c.shownWidth);
        EXPECT_FLOAT_EQ(shown->banner_height, c.shownWidth / 4);
    }
}
