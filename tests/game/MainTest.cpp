// The entry object's start gate and its handling of the background, and the
// store road, on a real (hidden) application with an application folder of
// its own that holds only the settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/app/Browser.h"
#include "engine/app/Files.h"
#include "engine/app/MainQueue.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Stage.h"
#include "engine/store/Store.h"
#include "game/Application.h"
#include "game/Launcher.h"
#include "game/Main.h"
#include "game/com/tazuworks/components/SetupProxy.h"
#include "game/com/tazuworks/components/WebProxy.h"
#include "game/tools/utils/SoundManager.h"
#include "game/utils/LockedItemsMgr.h"
#include "game/view/PreloaderMc.h"
#include "game/window/Final.h"
#include "tests/support/Drain.h"

namespace fs = std::filesystem;
using game::Main;

using testsupport::drainUntil;

namespace {

// Gives each test an application on a private folder. The tests that loop over cases call TearDown
// and SetUp themselves to get a fresh application per case; TearDown comes first there because the
// framework has already run SetUp once.
class MainTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        dir = fs::temp_directory_path() / ("main-test-" + std::to_string(::getpid()));
        // Clears what an earlier run with the same process id may have left, since a stale
        // settings file would change the outcome.
        fs::remove_all(dir);
        fs::create_directories(dir / "test");
        // The folders are set before the application is built, so nothing it reads or stores while
        // starting goes to the default places.
        engine::app::Files::setAppDir(dir);
        engine::app::Files::setStorageDir(dir / "storage");
        game::SetupProxy::reset();
        app = std::make_unique<game::Application>(
            engine::app::Runtime::Options{.width = 960, .height = 640, .hidden = true});
        ASSERT_TRUE(app->ok());
    }
    void TearDown() override {
        // The web proxy is reset while the application still exists, and the settings proxy after
        // it is gone. These, the mute flag and the folders are static and would otherwise carry
        // over into the next test.
        game::WebProxy::reset();
        app.reset();
        game::SetupProxy::reset();
        game::SoundManager::setMute(false);
        engine::app::Files::setAppDir({});
        engine::app::Files::setStorageDir({});
        fs::remove_all(dir);
    }

    void settings(const std::string& target, const std::string& appstore = "",
                  const std::string& minibanner = "") {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete on disk before the caller goes on to make the entry object.
        std::ofstream(dir / "setup.xml")
            << "<data><target>" << target << "</target><appstore>" << appstore
            << "</appstore><minibanner>" << minibanner << "</minibanner></data>";
    }

    // Makes the entry object and passes its gate: settings, stage, preloader.
    Main* started() {
        // The stage owns the new object; the returned pointer is valid only as long as the
        // application lives.
        auto* main = app->overlay().stage().add<Main>(*app);
        // An EXPECT, because a fatal assertion cannot be used in a function that returns a value.
        // The second wait is not checked here, so a gate that stays shut shows up as a null root
        // in the caller.
        EXPECT_TRUE(drainUntil([main] { return main->settingsDone(); }));
        app->overlay().stage().dispatchEventWith(game::PreloaderMc::COMPLETE, true);
        drainUntil([main] { return main->root() != nullptr; });
        return main;
    }

    fs::path dir;
    std::unique_ptr<game::Application> app;
};

}  // namespace

TEST_F(MainTest, TheGateOpensOnTheLastOfItsThreeConditionsInAnyOrder) {
    // The names start in alphabetical order, which std::next_permutation needs to pass through all
    // six orders before it returns false.
    std::vector<std::string> order{"preloader", "settings", "stage"};
    do {
        SCOPED_TRACE(order[0] + ", " + order[1] + ", " + order[2]);
        TearDown();
        SetUp();
        settings("google");
        // Held outside the stage at first, so that joining the stage can be any of the three
        // steps. The raw pointer below stays valid when ownership moves to the stage.
        auto pending = std::make_unique<Main>(*app);
        Main* main = pending.get();
        for (size_t step = 0; step < order.size(); ++step) {
            // Runs before each step, so the gate is seen shut with none, one and two of the
            // conditions met.
            EXPECT_EQ(main->root(), nullptr) << "opened before " << order[step];
            if (order[step] == "preloader") {
                app->overlay().stage().dispatchEventWith(game::PreloaderMc::COMPLETE, true);
            } else if (order[step] == "settings") {
                // The settings are loaded asynchronously, so this step drains until the proxy
                // reports them.
                ASSERT_TRUE(drainUntil([] { return game::SetupProxy::loaded(); }));
            } else {
                app->overlay().stage().addChild(std::move(pending));
            }
        }
        // No further draining happens here: the gate must have opened within the last step itself.
        EXPECT_NE(main->root(), nullptr);
        EXPECT_EQ(main->target(), "google");
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(MainTest, TheWebContentCacheStartsOnlyForAnAddressAlwaysUpdatingAndLogging) {
    for (std::string address : {"", "https://127.0.0.1:1/webcontent.xml"}) {
        SCOPED_TRACE(address);
        TearDown();
        SetUp();
        settings("google", "", address);
        started();
        // Starting, the update and logging flags, the logger and the one pending request must all
        // agree with whether the settings name an address.
        EXPECT_EQ(game::WebProxy::started(), !address.empty());
        EXPECT_EQ(game::WebProxy::allwaysUpdate, !address.empty());
        EXPECT_EQ(game::WebProxy::verbose, !address.empty());
        EXPECT_EQ(game::WebProxy::loger != nullptr, !address.empty());
        EXPECT_EQ(app->urlLoader().pending(), address.empty() ? 0u : 1u);
    }
}

TEST_F(MainTest, TheRootStartsTheUnlockBookkeepingFromItsStoreBeforeAnyScreen) {
    settings("google");
    game::Launcher* root = started()->root();
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->lockedItemMgr, nullptr);
    // No start window exists yet, which shows that the bookkeeping does not depend on a screen.
    EXPECT_EQ(root->startWindow(), nullptr);
    EXPECT_TRUE(root->lockedItemMgr->isLocked("wheel2"));
    // A second store object opened on the same folder reads the list back, so the defaults must
    // already have been written and not just be held by the root.
    EXPECT_EQ(engine::store::Store("map_state", dir / "storage").get("lockedItems"),
              nlohmann::json(game::LockedItemsMgr::defaultLocked()));
}

TEST_F(MainTest, BackgroundAndReturnForEachTarget) {
    struct Case {
        const char* what;
        std::optional<std::string> target;  // nullopt: no settings file at all
        bool renderingInBackground;
        bool quits;
    };
    // With google the display list stops in the background but rendering goes on, with another
    // target both stop, and without settings the application quits.
    const Case cases[] = {
        {"google", "google", true, false},
        {"other target", "ios", false, false},
        {"no settings", std::nullopt, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        // Without a target no file is written at all, and started() still expects the settings
        // step to finish.
        if (c.target) settings(*c.target);
        Main* main = started();
        ASSERT_NE(main->root(), nullptr);
        auto& gpu = app->gpu();
        ASSERT_TRUE(gpu.isStarted());

        main->onActivate(false);
        EXPECT_FALSE(gpu.isStarted());
        EXPECT_TRUE(game::SoundManager::mute());
        EXPECT_EQ(app->runtime().quitting(), c.quits);
        // Once the runtime is quitting, the rendering state is left open and not checked.
        if (!c.quits) {
            EXPECT_EQ(gpu.isRendering(), c.renderingInBackground);
        }

        main->onActivate(true);
        // The return is checked for each case, even the one that has asked to quit: display list,
        // rendering and sound must all be back.
        EXPECT_TRUE(gpu.isStarted());
        EXPECT_TRUE(gpu.isRendering());
        EXPECT_FALSE(game::SoundManager::mute());
    }
}

TEST_F(MainTest, WithTargetGoogleRestoredTexturesStartTheDisplayListAgain) {
    settings("google");
    Main* main = started();
    // Going to the background stops the display list, and nothing but the texture restore may
    // start it here, as no return to the foreground follows.
    main->onActivate(false);
    ASSERT_FALSE(app->gpu().isStarted());
    game::Launcher::instance->assets->restoreTextures();
    EXPECT_TRUE(app->gpu().isStarted());
}

TEST_F(MainTest, TheStoreRoadStartsTheDisplayListAgainWhenNothingOpens) {
    struct Case {
        const char* what;
        const char* appstore;
        const char* opener;
        bool startedAgain;
    };
    // The openers are the standard commands true and false, which do nothing but succeed or fail,
    // so no real browser is started.
    const Case cases[] = {
        {"no address", "", "true", true},
        {"browser refuses", "https://example.org/store", "false", true},
        {"browser opens it", "https://example.org/store", "true", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        settings("google", c.appstore);
        Main* main = started();
        engine::app::Browser::setOpener(c.opener);
        app->gpu().stop();  // as the parental gate leaves it
        main->openInBrowser(game::Final::storeAddress());
        // Gives the opener process time to end, since its exit code tells a refusal from a
        // success.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // Where no restart is expected the condition holds at once; otherwise the wait lasts until
        // the display list runs again.
        drainUntil([&] { return !c.startedAgain || app->gpu().isStarted(); });
        EXPECT_EQ(app->gpu().isStarted(), c.startedAgain);
    }
    // The opener is a static setting that SetUp does not touch, so the usual desktop command is
    // put back for later tests.
    engine::app::Browser::setOpener("xdg-open");
}

// A browser tab opened behind the window brings no focus change: a touch anywhere brings the
// stopped display list back, and the touch itself reaches nothing of the game. Every way back
// drops the hold, so later touches of a stopped display list change nothing. The browser is
// asked once, for the store address.
TEST_F(MainTest, AfterTheStorePageOpensATouchOrAReturnStartsTheDisplayListAgain) {
    struct Case {
        const char* what;
        bool opens;
        std::function<void(Main&)> wayBack;
    };
    auto touch = [this](float x, float y) {
        // The touch enters through the overlay, with the game's display list passed along, so the
        // overlay can keep it from the game.
        app->overlay().routePointer(1, engine::app::PointerPhase::Began, x, y, app->gpu());
        app->overlay().routePointer(1, engine::app::PointerPhase::Ended, x, y, app->gpu());
    };
    const Case cases[] = {
        {"a touch", true, [&](Main&) { touch(900, 600); }},
        {"background and back", true,
         [](Main& main) {
             main.onActivate(false);
             main.onActivate(true);
         }},
        {"the browser refuses", false, [](Main&) {}},
    };
    const std::string address = "https://example.org/store";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        settings("ios", address);
        Main* main = started();
        // A stand-in browser that notes each address it is given.
        const fs::path opener = dir / "opener.sh", opened = dir / "opened";
        // The script appends its first argument as one line to the noted file, so a second call
        // would show as a second line.
        std::ofstream(opener) << "#!/bin/sh\necho \"$1\" >> \"" << opened.string() << "\"\n";
        // Without the execute permission the script could not be started and would look like a
        // refusal.
        fs::permissions(opener, fs::perms::owner_all);
        engine::app::Browser::setOpener(c.opens ? opener.string() : "false");
        auto& gpu = app->gpu();
        int gameTouches = 0;
        // Counts the touches that get through to the game's stage; the one that ends the hold must
        // not be among them.
        gpu.stage().addEventListener(engine::display::Event::TOUCH,
                                     [&](engine::display::Event&) { ++gameTouches; });
        gpu.stop();
        main->openInBrowser(game::Final::storeAddress());
        // The shell makes the file before it writes the line: wait for the line.
        const auto noted = [&] { return fs::exists(opened) && fs::file_size(opened) > 0; };
        // Waits for whichever outcome the case has: the noted address when the browser opens, the
        // restart when it refuses.
        ASSERT_TRUE(drainUntil([&] { return c.opens ? noted() : gpu.isStarted(); }));
        EXPECT_EQ(gpu.isStarted(), !c.opens);

        c.wayBack(*main);
        EXPECT_TRUE(gpu.isStarted());
        EXPECT_EQ(gameTouches, 0);
        std::vector<std::string> asked;
        // After a refusal the file does not exist; the stream then fails to open, the loop reads
        // nothing and the list stays empty.
        std::ifstream lines(opened);
        for (std::string line; std::getline(lines, line);) asked.push_back(line);
        EXPECT_EQ(asked, c.opens ? std::vector<std::string>{address} : std::vector<std::string>{});

        // Stopped directly this time, without the store road, so no hold is set and the touch that
        // follows must not start it.
        gpu.stop();
        touch(900, 600);
        EXPECT_FALSE(gpu.isStarted());
    }
    engine::app::Browser::setOpener("xdg-open");
}
