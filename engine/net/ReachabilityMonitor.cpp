/*
 * Repeats HEAD requests through the loader, with at most one in flight, whose id is in check_. The
 * destructor cancels it, since its callback holds this object.
 */
#include "engine/net/ReachabilityMonitor.h"

namespace engine::net {

ReachabilityMonitor::ReachabilityMonitor(UrlLoader& loader, Clock clock)
    : loader_(loader), clock_(std::move(clock)) {}

ReachabilityMonitor::~ReachabilityMonitor() { stop(); }

void ReachabilityMonitor::start(const std::string& url) {
    stop();
    url_ = url;
    running_ = true;
    check();
}

void ReachabilityMonitor::stop() {
    if (check_) loader_.cancel(check_);
    check_ = 0;
    running_ = false;
    available_.reset();
}

void ReachabilityMonitor::pump() {
    if (running_ && !check_ && clock_() >= nextCheck_) check();
}

void ReachabilityMonitor::check() {
    // Even a refused URL is answered from a later pump, so check_ is set before checked clears it.
    check_ = loader_.load(
        url_, [this](const LoadResult& result) { checked(result); }, Method::Head);
}

// State is settled before the report, so the callback may stop or restart the monitor.
void ReachabilityMonitor::checked(const LoadResult& result) {
    check_ = 0;
    nextCheck_ = clock_() + interval_;
    // An empty available_ equals neither true nor false, so the first answer counts as a change.
    const bool changed = available_ != result.ok();
    available_ = result.ok();
    if (changed && onStatus) onStatus(result.ok());
}

}  // namespace engine::net
