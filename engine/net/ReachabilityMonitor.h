#pragma once
// Watches whether a URL can be reached: start(url) checks it at once and again every
// interval until stop(). The first check after start() is always reported; later
// checks are reported when the answer changes. Reports come from UrlLoader::pump().

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "engine/net/UrlLoader.h"

namespace engine::net {

class ReachabilityMonitor {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    using StatusCallback = std::function<void(bool available)>;

    // The loader must outlive the monitor. Tests pass a clock they move by hand.
    explicit ReachabilityMonitor(UrlLoader& loader, Clock clock = std::chrono::steady_clock::now);
    ~ReachabilityMonitor();
    ReachabilityMonitor(const ReachabilityMonitor&) = delete;
    ReachabilityMonitor& operator=(const ReachabilityMonitor&) = delete;

    // Time from the end of one check to the start of the next.
    void setInterval(std::chrono::milliseconds interval) { interval_ = interval; }
    // Starts watching `url`, dropping any earlier watch; a restart reports again.
    void start(const std::string& url);
    void stop();
    // Called each frame: starts a check that has come due.
    void pump();

    bool running() const { return running_; }
    // The last answer since start(), nothing before the first.
    std::optional<bool> available() const { return available_; }

    // The URL is available when it answers a HEAD request with a 2xx status.
    StatusCallback onStatus;

private:
    void check();
    void checked(const LoadResult& result);

    UrlLoader& loader_;
    Clock clock_;
    std::chrono::milliseconds interval_{30000};
    std::string url_;
    bool running_ = false;
    UrlLoader::LoadId check_ = 0;
    std::chrono::steady_clock::time_point nextCheck_{};
    std::optional<bool> available_;
};

}  // namespace engine::net
