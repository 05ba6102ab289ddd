/*
 * Drives a web page component through opening, loading, navigation, loss of connection, closing
 * and removal without a real web view. The fixture installs a view factory that hands the page a
 * recording fake, and the tests play the other side by calling the view's, the header's and the
 * monitor's callbacks by hand. The fake is reachable only once a page has been opened, because the
 * factory fills the shared pointer. Ownership passes from the test to the stage and, when a page
 * is detached, back again.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "OverlayApp.h"
#include "engine/app/Browser.h"
#include "engine/display/Stage.h"
#include "game/com/tazuworks/components/Header.h"
#include "game/com/tazuworks/components/WebPage.h"
#include "game/log.h"
#include "tests/support/TestHttpServer.h"

using engine::overlay::WebView;
using game::WebPage;

namespace {

// Stands in for the web view: records what the page asks of it.
class FakeView : public WebView {
public:
    void load(const std::string& url) override { loads.push_back(url); }
    void show() override { shown = true; }
    void hide() override { shown = false; }
    bool visible() const override { return shown; }
    void setViewPort(ViewPort p) override { port = p; }
    // The last address asked for stands for the current one. back() on an empty vector is
    // undefined, so the time before the first load is answered separately.
    std::string location() const override { return loads.empty() ? "" : loads.back(); }
    void dispose() override {
        // Counted as well as flagged, so that a second disposal shows up as 2.
        ++disposals;
        gone = true;
    }
    bool disposed() const override { return gone; }

    std::vector<std::string> loads;
    ViewPort port;
    bool shown = false, gone = false;
    int disposals = 0;
};

class WebPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.route("/probe", Route(200));
        WebPage::setViewFactory([this](WebView::ViewPort port) {
            auto fake = std::make_unique<FakeView>();
            fake->port = port;
            // The raw pointer is taken before ownership leaves the factory. Tests read it after
            // disposal too, which holds only while the page keeps the object.
            view = fake.get();
            return fake;
        });
    }
    // The factory captures this fixture, so it must not outlive it.
    void TearDown() override { WebPage::setViewFactory({}); }

    // A page on the overlay stage of a window of that size, with its closings counted.
    WebPage* openPage(OverlayApp& run, bool scale = true) {
        game::Application& app = *run.app;
        auto page = std::make_unique<WebPage>(
            "Grown-ups Stuff", "https://www.example.org/",
            WebPage::Context{&app.runtime(), &app.urlLoader(), &app.overlay()}, scale);
        // Both members are set before the page joins the stage, so what starts there already finds
        // the loopback probe and the counter.
        page->probeAddress = server.url("/probe");
        page->onClose = [this] { ++closes; };
        return run.stage().addChild(std::move(page));
    }
    TestHttpServer server;
    FakeView* view = nullptr;
    int closes = 0;
};

}  // namespace

TEST_F(WebPageTest, OpensHiddenUnderTheHeaderAndShowsOnceLoaded) {
    OverlayApp run(960, 640);
    WebPage* page = openPage(run);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->loads, std::vector<std::string>{"https://www.example.org/"});
    EXPECT_FALSE(view->visible());
    float headerHeight = page->header()->height();
    ASSERT_GT(headerHeight, 2);
    // The view overlaps the header by two pixels, yet its height leaves out the whole header: with
    // a header of 50 it starts at 48 and is 590 high.
    EXPECT_EQ(view->port.y, int(headerHeight) - 2);
    EXPECT_EQ(view->port.width, 960);
    EXPECT_EQ(view->port.height, 640 - int(headerHeight));
    auto* spinner = page->part("preloader");
    EXPECT_FLOAT_EQ(spinner->x(), 480);
    EXPECT_FLOAT_EQ(spinner->y(), 320);
    EXPECT_FLOAT_EQ(page->part("back")->width(), 960);

    // Stands for the end of a load: the page swaps the preloader for the view.
    view->onLoaded("https://www.example.org/");
    EXPECT_TRUE(view->visible());
    EXPECT_EQ(page->getChildByName("preloader"), nullptr);
    ASSERT_TRUE(view->onNavigation);
    EXPECT_TRUE(view->onNavigation({"https://www.example.org/more"}));
    EXPECT_FALSE(view->onNavigation({"ftp://www.example.org/file"}));
}

TEST_F(WebPageTest, OnlyAStoreLocationATapStartedReachesTheBrowserAndNoneGoesIntoTheView) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("webpage-opener-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path opened = dir / "opened", opener = dir / "opener";
    // The script appends its argument as one line, so a second opening would show as a second
    // line.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << opened.string() << "'\n";
    fs::permissions(opener, fs::perms::owner_all);
    engine::app::Browser::setOpener(opener.string());
    OverlayApp run(960, 640);
    WebPage* page = openPage(run);
    page->storeHost = "apps.example.com";
    view->onLoaded("https://www.example.org/");
    // The two store rows differ only in the tap. The view must refuse both, but only the tapped
    // one may reach the opener.
    struct Row {
        const char* url;
        bool tapped, allowed;
    };
    const Row rows[] = {
        {"https://www.example.org/more", false, true},
        {"https://www.example.org/tapped", true, true},
        {"https://apps.example.com/app/framed", false, false},
        {"https://apps.example.com/app/tapped", true, false},
        {"ftp://www.example.org/file", true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.url);
        EXPECT_EQ(view->onNavigation({row.url, row.tapped}), row.allowed);
    }
    auto read = [&] { return engine::app::Files::readText(opened).value_or(""); };
    auto wait = [&](int frames) {
        // Runs at least 25 frames, then stops at the first text in the file or after the given
        // number. The opener is a separate process, so real time has to pass between frames.
        for (int i = 0; i < frames && (i < 25 || read().empty()); ++i) {
            run.runFor(OverlayApp::FRAME);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    };
    wait(1000);
    wait(25);  // anything more the opener was asked for comes in this time
    EXPECT_EQ(read(), "https://apps.example.com/app/tapped\n");
    // The opener setting outlives the test, so it is put back before the script's folder goes.
    engine::app::Browser::setOpener("xdg-open");
    fs::remove_all(dir);
}

TEST_F(WebPageTest, HeaderSpansTheScreenWithTheSwitchOnAndIs400WithItOff) {
    for (bool scale : {true, false}) {
        OverlayApp run(1920, 1080);
        WebPage* page = openPage(run, scale);
        game::Header* header = page->header();
        // A 1920 wide window scales the header by 2, so 960 units cover 1920 pixels; without
        // scaling 400 units stay 400.
        EXPECT_FLOAT_EQ(header->scaleX(), scale ? 2 : 1);
        EXPECT_FLOAT_EQ(header->part("back")->width(), scale ? 960 : 400) << scale;
        EXPECT_FLOAT_EQ(header->part("back")->bounds(nullptr).width, scale ? 1920 : 400);
    }
}

TEST_F(WebPageTest, OfflineShowsOneAlertThatRetriesOrCloses) {
    OverlayApp run(960, 640);
    WebPage* page = openPage(run);
    auto& overlay = run.app->overlay();
    // Repeated offline reports must not stack alerts.
    for (int i = 0; i < 3; ++i) page->monitor()->onStatus(false);
    EXPECT_EQ(overlay.alertCount(), 1);
    ASSERT_NE(page->alert(), nullptr);
    EXPECT_EQ(page->alert()->buttonLabels(), (std::vector<std::string>{"OK", "Retry"}));

    // Retry loads again, giving two loads with the first one, and leaves the page open.
    run.tap(*page->alert()->button(1));  // Retry
    EXPECT_EQ(overlay.alertCount(), 0);
    EXPECT_EQ(view->loads.size(), 2u);
    EXPECT_TRUE(page->monitor()->running());
    EXPECT_EQ(closes, 0);

    page->monitor()->onStatus(false);
    ASSERT_EQ(overlay.alertCount(), 1);
    run.tap(*page->alert()->button(0));  // OK
    EXPECT_EQ(overlay.alertCount(), 0);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(view->disposals, 1);
    EXPECT_FALSE(page->monitor()->running());
    auto owned = run.stage().detachAs(page);  // the host takes it away: nothing more
    EXPECT_EQ(view->disposals, 1);
}

TEST_F(WebPageTest, ClosingTwiceRunsOnCloseOnceAndDisposesOnce) {
    OverlayApp run(960, 640);
    WebPage* page = openPage(run);
    FakeView* fake = view;
    page->header()->onClose();
    page->header()->onClose();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(fake->disposals, 1);
    // A report arriving after the close must not raise an alert.
    page->monitor()->onStatus(false);
    EXPECT_EQ(run.app->overlay().alertCount(), 0);
}

TEST_F(WebPageTest, TakenOffTheStageUnclosedItDisposesOnceAndTakesItsAlert) {
    OverlayApp run(960, 640);
    WebPage* page = openPage(run);
    page->monitor()->onStatus(false);
    // Holding the detached page keeps its view and monitor readable for the checks below.
    auto owned = run.stage().detachAs(page);
    EXPECT_EQ(view->disposals, 1);
    EXPECT_FALSE(page->monitor()->running());
    EXPECT_EQ(run.app->overlay().alertCount(), 0);
    EXPECT_EQ(closes, 0);
    run.stage().addChild(std::move(owned));  // a page serves one opening
    EXPECT_EQ(view->loads.size(), 1u);
}

TEST(WebPageRoad, WithoutAnXDisplayThePageIsUnavailableAndSaysSoInOneLine) {
    OverlayApp run(960, 640);  // the offscreen video driver
    std::vector<std::string> lines;
    // The sink is put back before the assertions, since an early return would otherwise leave it
    // pointing at the local vector.
    auto sink = game::debugSink();
    game::debugSink() = [&](const std::string& line) { lines.push_back(line); };
    bool available = WebPage::available();
    game::debugSink() = sink;
    EXPECT_FALSE(available);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("system browser"), std::string::npos) << lines[0];
}
