// The in-app web page with the real web view, on a virtual X server this program starts itself.
// Its own program: the window must be an X11 one from the process's first SDL start.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "engine/app/Browser.h"
#include "engine/app/Files.h"
#include "engine/display/Stage.h"
#include "engine/overlay/WebView.h"
#include "game/Application.h"
#include "game/com/tazuworks/components/WebPage.h"
#include "tests/support/TestHttpServer.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

bool onPath(const std::string& program) {
    std::stringstream path(getenv("PATH") ? getenv("PATH") : "");
    for (std::string dir; std::getline(path, dir, ':');)
        if (!dir.empty() && access((fs::path(dir) / program).c_str(), X_OK) == 0) return true;
    return false;
}

// Xvfb on a display number it picks itself and reports through a pipe.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int fds[2];
        if (pipe(fds) != 0) return;
        std::string fd = std::to_string(fds[1]);
        const char* argv[] = {"Xvfb",       "-displayfd", fd.c_str(), "-screen", "0",
                              "960x640x24", "-nolisten",  "tcp",      nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        int rc = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (rc != 0) pid_ = 0;
        std::string number = pid_ ? readLine(fds[0]) : "";
        close(fds[0]);
        if (!number.empty()) display_ = ":" + number;
    }
    ~VirtualDisplay() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    // Empty when the server did not start.
    const std::string& name() const { return display_; }

private:
    // The server writes its number and a newline once it takes connections.
    static std::string readLine(int fd) {
        std::string line;
        char c = 0;
        while (read(fd, &c, 1) == 1 && c != '\n') line += c;
        return line;
    }

    pid_t pid_ = 0;
    std::string display_;
};

const char* kPage = R"(<!doctype html>
<html><body style="background:#bdf">
<h1>Grown-ups</h1>
<a id="store" href="https://apps.example.com/app/id42">Our apps</a>
<script>
window.addEventListener('load', () =>
  setTimeout(() => document.getElementById('store').click(), 200));
</script>
</body></html>)";

class WebPageDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        if (!onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed: the web view is not tried";
        display = std::make_unique<VirtualDisplay>();
        ASSERT_FALSE(display->name().empty()) << "Xvfb did not start";
        setenv("DISPLAY", display->name().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        dir = fs::temp_directory_path() / ("webpage-display-" + std::to_string(getpid()));
        fs::create_directories(dir);
        opened = dir / "opened";
        auto opener = dir / "opener";
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << opened.string() << "'\n";
        fs::permissions(opener, fs::perms::owner_all);
        engine::app::Browser::setOpener(opener.string());
        engine::app::Files::setAppDir(APP_DIR);
        app = std::make_unique<game::Application>(
            engine::app::Runtime::Options{.width = 960, .height = 640});
        ASSERT_TRUE(app->ok()) << app->runtime().error();
    }
    void TearDown() override {
        app.reset();
        engine::app::Browser::setOpener("xdg-open");
        engine::app::Files::setAppDir({});
        if (!dir.empty()) fs::remove_all(dir);
    }

    bool runUntil(const std::function<bool()>& done, double seconds = 60) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            app->frame(1.0 / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }
    std::string openedUrl() const {
        std::ifstream in(opened);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::unique_ptr<VirtualDisplay> display;
    fs::path dir, opened;
    std::unique_ptr<game::Application> app;
};

}  // namespace

TEST_F(WebPageDisplay, LoadsThePageAndSendsStoreLinksToTheBrowser) {
    ASSERT_TRUE(game::WebPage::available());
    TestHttpServer server;
    server.route("/page", Route(200, kPage).withHeader("Content-Type", "text/html"));
    server.route("/probe", Route(200));
    auto page = std::make_unique<game::WebPage>("Grown-ups Stuff", server.url("/page"));
    page->probeAddress = server.url("/probe");
    page->storeHost = "apps.example.com";
    auto* shown = app->overlay().stage().addChild(std::move(page));
    auto* view = shown->view();
    ASSERT_NE(view, nullptr);

    ASSERT_TRUE(runUntil([&] { return view->visible(); })) << "the page never loaded";
    EXPECT_EQ(server.requests("/page"), 1);
    ASSERT_TRUE(runUntil([&] { return !openedUrl().empty(); })) << "the store link never left";
    EXPECT_EQ(openedUrl(), "https://apps.example.com/app/id42");
    app->runtime().runFrame(1.0 / 60);
    EXPECT_EQ(view->location(), server.url("/page"));
    EXPECT_EQ(app->overlay().alertCount(), 0);

    view->dispose();
    view->dispose();
    EXPECT_TRUE(view->disposed());
    shown->removeFromParent();
}
