/*
 * Drives a ReachabilityMonitor against a loopback server, or an address the loader refuses, and
 * records what it reports. Watch holds the clock, the loader and the monitor; a test moves the
 * clock by hand, while frames pump loader and monitor in real time until the awaited reports or
 * requests are there.
 */
#include <gtest/gtest.h>

#include "engine/net/ReachabilityMonitor.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/TestHttpServer.h"

namespace {

using engine::net::ReachabilityMonitor;
using engine::net::UrlLoader;
using namespace std::chrono_literals;

// A monitor on a hand-moved clock, with the frame loop that drives it.
struct Watch {
    Watch() : monitor(loader, [this] { return now; }) {
        monitor.setInterval(10s);
        monitor.onStatus = [this](bool available) { reports.push_back(available); };
    }
    void frame() {
        // The loader goes first, so answers that have come in are delivered before the monitor
        // takes its turn.
        loader.pump();
        monitor.pump();
    }
    bool waitForReports(std::size_t count) {
        return pumpUntil([this] { frame(); }, [&] { return reports.size() >= count; });
    }
    bool waitForRequests(TestHttpServer& server, int count) {
        return pumpUntil([this] { frame(); }, [&] { return server.requests("/ping") >= count; });
    }

    // The clock and the loader stand before the monitor because members are built in this order
    // and the monitor's constructor gets the loader.
    std::chrono::steady_clock::time_point now{};
    UrlLoader loader;
    ReachabilityMonitor monitor;
    std::vector<bool> reports;
};

TEST(ReachabilityMonitor, ChecksEachIntervalAndReportsChanges) {
    TestHttpServer server;
    server.route("/ping", Route(200));
    Watch watch;
    watch.monitor.start(server.url("/ping"));
    EXPECT_TRUE(watch.reports.empty());
    ASSERT_TRUE(watch.waitForReports(1));
    EXPECT_EQ(watch.reports, std::vector<bool>{true});
    EXPECT_EQ(server.methods("/ping"), std::vector<std::string>{"HEAD"});

    pumpFor([&] { watch.frame(); }, 200ms);
    EXPECT_EQ(server.requests("/ping"), 1);  // the clock has not moved

    watch.now += 10s;
    ASSERT_TRUE(watch.waitForRequests(server, 2));
    // The wait above ends once the server has the request; these frames give its answer time to
    // reach the monitor.
    pumpFor([&] { watch.frame(); }, 200ms);
    EXPECT_EQ(watch.reports, std::vector<bool>{true});  // same answer, no report

    server.route("/ping", Route(503));
    watch.now += 10s;
    ASSERT_TRUE(watch.waitForReports(2));
    EXPECT_EQ(watch.reports, (std::vector<bool>{true, false}));
    EXPECT_EQ(watch.monitor.available(), false);
    EXPECT_EQ(server.requests("/ping"), 3);
}

TEST(ReachabilityMonitor, StopEndsChecksAndReports) {
    TestHttpServer server;
    // The delay keeps the answer outstanding when stop() comes, and the 600 ms of frames below
    // outlast it.
    server.route("/ping", Route(200).withDelay(300ms));
    Watch watch;
    watch.monitor.start(server.url("/ping"));
    ASSERT_TRUE(watch.waitForRequests(server, 1));
    watch.monitor.stop();
    watch.now += 60s;
    pumpFor([&] { watch.frame(); }, 600ms);
    EXPECT_TRUE(watch.reports.empty());
    EXPECT_EQ(server.requests("/ping"), 1);
    EXPECT_FALSE(watch.monitor.running());
}

// The retry of an offline alert: stop and start again from inside the report.
TEST(ReachabilityMonitor, RestartFromAReportReportsAgain) {
    Watch watch;
    int restarts = 0;
    watch.monitor.onStatus = [&](bool available) {
        watch.reports.push_back(available);
        // True for the first two reports, so two restarts follow and the third report ends the
        // chain. Each start must forget the last answer, or the repeated false would go
        // unreported.
        if (restarts++ < 2) {
            watch.monitor.stop();
            watch.monitor.start("ftp://unreachable/");
        }
    };
    watch.monitor.start("ftp://unreachable/");
    ASSERT_TRUE(watch.waitForReports(3));
    EXPECT_EQ(watch.reports, (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(watch.monitor.running());
}

}  // namespace
