// The start screen's mini banner in the running game, its web content served
// from a loopback server through a settings file of the test's own: the banner
// slides into the bottom-right corner of the overlay and a tap on it shows the
// parental gate; without a web-content address nothing is made or asked for.
#include <filesystem>
#include <fstream>
#include <regex>

#include "engine/anim/TweenManager.h"
#include "engine/app/Files.h"
#include "engine/overlay/PointerEvent.h"
#include "game/Launcher.h"
#include "game/com/tazuworks/components/MiniBanner.h"
#include "game/com/tazuworks/components/WebAddress.h"
#include "game/com/tazuworks/components/WebProxy.h"
#include "game/window/Start.h"
#include "tests/game/RunningGame.h"
#include "tests/support/TestHttpServer.h"

namespace fs = std::filesystem;
using engine::app::Files;
using game::Launcher;
using game::WebProxy;

namespace {

std::string replaced(std::string text, const std::string& key, const std::string& value) {
    return std::regex_replace(text, std::regex(key), value);
}

class StartBanner : public RunningGame {
protected:
    void SetUp() override {
        WebProxy::reset();
        game::WebAddress::allowHttp = true;  // the loopback server speaks plain http
        RunningGame::SetUp();
    }
    void TearDown() override {
        RunningGame::TearDown();
        WebProxy::reset();
        if (!folder_.empty()) fs::remove_all(folder_);
    }

    game::Start* startScreen() {
        EXPECT_TRUE(
            runUntil([] { return Launcher::instance && Launcher::instance->startWindow(); }));
        return Launcher::instance->startWindow();
    }

    // A folder that holds the baked application but for its settings, whose "minibanner"
    // names `contentUrl`.
    fs::path withContentAt(const std::string& contentUrl) const {
        folder_ = fs::temp_directory_path() / ("start-banner-app-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        for (const auto& entry : fs::directory_iterator(APP_DIR))
            if (entry.path().filename() != "setup.xml")
                fs::create_symlink(entry.path(), folder_ / entry.path().filename());
        std::ofstream(folder_ / "setup.xml") << replaced(
            Files::readText(fs::path(APP_DIR) / "setup.xml").value_or(""),
            "<minibanner>[^<]*</minibanner>", "<minibanner>" + contentUrl + "</minibanner>");
        return folder_;
    }

    mutable fs::path folder_;
};

class StartBannerServed : public StartBanner {
protected:
    void SetUp() override {
        const fs::path fixtures = fs::path(FIXTURES_DIR) / "webcontent";
        server.route(
            "/webcontent.xml",
            Route(200, replaced(replaced(Files::readText(fixtures / "webcontent.xml").value_or(""),
                                         "\\{base\\}", server.url("")),
                                "\\{timestamp\\}", "1")));
        server.route("/banner.png",
                     Route(200, Files::readText(fixtures / "banner.png").value_or("")));
        StartBanner::SetUp();
    }
    fs::path appFolder() const override { return withContentAt(server.url("/webcontent.xml")); }

    TestHttpServer server;
};

}  // namespace

TEST_F(StartBannerServed, TheBannerSlidesUpIntoTheBottomRightCornerAndATapShowsTheGate) {
    game::Start* start = startScreen();
    ASSERT_NE(start, nullptr);
    game::MiniBanner* banner = start->miniBanner();
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(runUntil([banner] { return banner->isComplete; }));
    const float W = 960, H = 640;
    ASSERT_EQ(banner->parent(), game::Main::instance->miniBanner.get());
    EXPECT_GT(banner->width(), 0);
    EXPECT_FLOAT_EQ(banner->x(), W - banner->width() - 20);
    EXPECT_GT(banner->y(), H - banner->height() - 20) << "starts below its place";
    runFor(1.0);
    EXPECT_FLOAT_EQ(banner->y(), H - banner->height() - 20);
    EXPECT_EQ(server.requests("/banner.png"), 1);

    start->show();  // back from the shelf: the banner comes in again from below the screen
    EXPECT_FLOAT_EQ(banner->y(), H);
    runFor(1.0);
    EXPECT_FLOAT_EQ(banner->y(), H - banner->height() - 20);

    const auto p = banner->localToGlobal({banner->width() / 2, banner->height() / 2});
    app->overlay().routePointer(1, engine::app::PointerPhase::Began, p.x, p.y, app->gpu());
    app->overlay().routePointer(1, engine::app::PointerPhase::Ended, p.x, p.y, app->gpu());
    EXPECT_TRUE(start->kidLock.onDisplay());
}

TEST_F(StartBanner, WithoutAWebContentAddressThereIsNoBannerAndNoCheck) {
    game::Start* start = startScreen();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->miniBanner(), nullptr);
    EXPECT_FALSE(WebProxy::started());
}
