/*
 * Starts an external program with a URL as its one argument and reports whether it succeeded.
 * open() checks the URL, spawns the process, and leaves the wait to a detached thread; each
 * outcome goes through report(), which posts to the main queue. The program name is shared state
 * under openerMutex.
 */
#include "engine/app/Browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/app/MainQueue.h"
#include "engine/log/Log.h"

extern char** environ;

namespace engine::app {

namespace {

std::mutex openerMutex;
std::string& opener() {
    static std::string program = "xdg-open";
    return program;
}

void report(const std::function<void(bool)>& done, bool ok) {
    if (done) MainQueue::shared().post([done, ok] { done(ok); });
}

}  // namespace

bool Browser::acceptable(const std::string& url) {
    size_t colon = url.find(':');
    // The first colon ends the scheme: "mailto:a" passes, ":a" and "1a:b" do not. The uint8_t
    // casts matter because the ctype functions are undefined for negative char values.
    if (colon == std::string::npos || colon == 0 || !std::isalpha(uint8_t(url[0]))) return false;
    for (size_t i = 0; i < colon; ++i) {
        auto c = uint8_t(url[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
    }
    for (char c : url)
        if (std::iscntrl(uint8_t(c))) return false;
    return true;
}

void Browser::setOpener(std::string program) {
    std::lock_guard lock(openerMutex);
    opener() = std::move(program);
}

void Browser::open(const std::string& url, std::function<void(bool)> done) {
    if (!acceptable(url)) {
        engine::log("browser", "refused to open a malformed URL");
        report(done, false);
        return;
    }
    std::string program;
    {
        // Copied so that the lock is not held while the process starts.
        std::lock_guard lock(openerMutex);
        program = opener();
    }
    std::vector<char*> argv{program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        engine::log("browser", "cannot start " + program);
        report(done, false);
        return;
    }
    // Wait for the opener off the main thread; its exit status tells success.
    std::thread([pid, done] {
        int status = 0;
        // waitpid also reaps the child; one ended by a signal counts as a failure.
        bool ok = waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        report(done, ok);
    }).detach();
}

}  // namespace engine::app
