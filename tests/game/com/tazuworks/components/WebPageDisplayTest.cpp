// The in-app web page with the real web view, on a virtual X server this program starts itself:
// taps come as the server's own pointer events, pages try to reach the store and to save files
// on their own. Its own program: the window must be an X11 one from the process's first SDL start.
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

// Last: Xlib's macros (None, Status) would rename what the headers above declare.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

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

// A press and a release of the first button at a point of the screen, as a user's tap comes.
void tapScreen(int x, int y) {
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    XTestFakeMotionEvent(display, -1, x, y, 0);
    XTestFakeButtonEvent(display, 1, True, 0);
    XTestFakeButtonEvent(display, 1, False, 0);
    XFlush(display);
    XCloseDisplay(display);
}

// A page whose whole area is one link to `href`, with `script` after it; {store} in either stands
// for the store's address.
std::string pageWith(const std::string& script, const std::string& href = "{store}/app/id42") {
    return R"(<!doctype html><html><body style="margin:0">
<a id="store" href=")" +
           href +
           R"(" style="display:block;width:100vw;height:100vh;background:#bdf">Our apps</a>
<script>)" +
           script + "</script></body></html>";
}

std::string replaced(std::string text, const std::string& key, const std::string& value) {
    for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
    return text;
}

class WebPageDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        if (!onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed: the web view is not tried";
        // One server for the whole program: GTK stays on the display it first opened.
        if (!display) display = std::make_unique<VirtualDisplay>();
        ASSERT_FALSE(display->name().empty()) << "Xvfb did not start";
        setenv("DISPLAY", display->name().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        dir = fs::temp_directory_path() / ("webpage-display-" + std::to_string(getpid()));
        home = dir / "home";
        fs::create_directories(home);
        // Where a download would land by default: the same for every test of this program, as
        // GLib reads it once.
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
        opened = dir / "opened";
        auto opener = dir / "opener";
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << opened.string()
                              << "'\n";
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
    std::string openedUrls() const {
        std::ifstream in(opened);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Opens `page` (served at /page, {store} standing for the store's address) under a store
    // host served here too, and runs until the view shows it.
    game::WebPage* open(const std::string& page) {
        server.route(
            "/page",
            Route(200, replaced(page, "{store}", store())).withHeader("Content-Type", "text/html"));
        auto made = std::make_unique<game::WebPage>(
            "Grown-ups Stuff", server.url("/page"),
            game::WebPage::Context{&app->runtime(), &app->urlLoader(), &app->overlay()});
        made->probeAddress = server.url("/probe");
        made->storeHost = "localhost";
        auto* shown = app->overlay().stage().addChild(std::move(made));
        EXPECT_NE(shown->view(), nullptr);
        EXPECT_TRUE(shown->view() && runUntil([&] { return shown->view()->visible(); }))
            << "the page never loaded";
        return shown;
    }
    std::string store() const { return "http://localhost:" + std::to_string(server.port()); }
    int storeRequests() const {
        int count = 0;
        for (const char* path : {"/app/id42", "/app/framed", "/app/scripted", "/app/popup"})
            count += server.requests(path);
        return count;
    }
    // A tap at the middle of the web view's part of the game window.
    void tapView() {
        int x = 0, y = 0;
        SDL_GetWindowPosition(app->runtime().window(), &x, &y);
        tapScreen(x + 480, y + 400);
    }
    // The files in the home folder holding what a page was sent (WebKit keeps notes of its
    // own there too).
    std::vector<std::string> savedFromPages() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(home)) {
            if (!entry.is_regular_file()) continue;
            std::string text = engine::app::Files::readText(entry.path()).value_or("");
            if (text.find("sent bytes") != std::string::npos) found.push_back(entry.path());
        }
        return found;
    }

    static void TearDownTestSuite() { display.reset(); }

    static inline std::unique_ptr<VirtualDisplay> display;
    fs::path dir, home, opened;
    std::unique_ptr<game::Application> app;
    TestHttpServer server;
};

}  // namespace

TEST_F(WebPageDisplay, LoadsThePageAndSendsATappedStoreLinkToTheBrowserOnce) {
    ASSERT_TRUE(game::WebPage::available());
    server.route("/probe", Route(200));
    game::WebPage* shown = open(pageWith(""));
    auto* view = shown->view();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(server.requests("/page"), 1);
    tapView();
    ASSERT_TRUE(runUntil([&] { return !openedUrls().empty(); })) << "the store link never left";
    runUntil([] { return false; }, 1);
    EXPECT_EQ(openedUrls(), store() + "/app/id42\n");
    EXPECT_EQ(storeRequests(), 0);
    EXPECT_EQ(view->location(), server.url("/page"));
    EXPECT_EQ(app->overlay().alertCount(), 0);

    view->dispose();
    view->dispose();
    EXPECT_TRUE(view->disposed());
    shown->removeFromParent();
}

// What a page does on its own: nothing reaches the store or the system browser, and nothing it
// sends is saved; one tap opens the browser once, whatever its page does with it.
TEST_F(WebPageDisplay, APageReachesTheBrowserOnlyByATapAndSavesNothing) {
    ASSERT_TRUE(game::WebPage::available());
    server.route("/probe", Route(200));
    server.route("/attachment",
                 Route(200, "attached sent bytes")
                     .withHeader("Content-Type", "text/plain")
                     .withHeader("Content-Disposition", "attachment; filename=a.txt"));
    server.route(
        "/unshowable",
        Route(200, "unshowable sent bytes").withHeader("Content-Type", "application/x-no-viewer"));
    server.route("/download",
                 Route(200, "downloaded sent bytes").withHeader("Content-Type", "text/plain"));
    const std::string onLoad = "window.addEventListener('load', () => setTimeout(() => {";
    const std::string frames =
        "for (let i = 0; i < 5; ++i) { const f = document.createElement('iframe');"
        " f.src = '{store}/app/framed'; document.body.appendChild(f); }";
    struct Row {
        const char* what;
        std::string page;
        bool tap;
        int opened;        // store addresses handed to the browser
        int refusedLines;  // "refused a download" log lines
    };
    const Row rows[] = {
        {"five frames of the store", pageWith(onLoad + frames + "}, 100));"), false, 0, 0},
        {"a script sends the page to the store",
         pageWith(onLoad + "location.href = '{store}/app/scripted'; }, 100));"), false, 0, 0},
        {"a script clicks the store link",
         pageWith(onLoad + "document.getElementById('store').click(); }, 100));"), false, 0, 0},
        {"a tap whose page also adds frames and opens a window",
         pageWith("document.getElementById('store').addEventListener('click', () => {" + frames +
                  " window.open('{store}/app/popup'); });"),
         true, 1, 0},
        {"an attachment", pageWith(onLoad + "location.href = '/attachment'; }, 100));"), false, 0,
         1},
        {"an answer the view cannot show",
         pageWith(onLoad + "location.href = '/unshowable'; }, 100));"), false, 0, 1},
        {"a download link",
         pageWith(onLoad + "document.getElementById('store').click(); }, 100));",
                  "/download\" download=\"d.txt"),
         false, 0, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        fs::remove(opened);
        testing::internal::CaptureStderr();
        game::WebPage* shown = open(row.page);
        if (row.tap) {
            tapView();
            runUntil([&] { return openedUrls().find('\n') != std::string::npos; });
        }
        runUntil([] { return false; }, 2);
        std::string log = testing::internal::GetCapturedStderr();
        std::string urls = openedUrls();
        EXPECT_EQ(std::count(urls.begin(), urls.end(), '\n'), row.opened) << urls;
        EXPECT_EQ(urls.rfind(store(), 0) == 0, row.opened > 0) << urls;
        EXPECT_EQ(storeRequests(), 0);
        std::size_t refused = 0;
        for (auto at = log.find("[web view] refused a download"); at != std::string::npos;
             at = log.find("[web view] refused a download", at + 1))
            ++refused;
        EXPECT_EQ(refused, std::size_t(row.refusedLines)) << log;
        EXPECT_EQ(savedFromPages(), std::vector<std::string>{});
        shown->removeFromParent();
    }
}
