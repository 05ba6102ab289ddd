/*
 * Exercises UrlLoader against loopback servers that delay, cut, drip or redirect their answers,
 * and against raw sockets for connections that fail or hang. A load is started with load() and its
 * result comes out of pump(), so the tests pump in a loop, often through loadNow(), which waits
 * for one result. Tests of order, cancelling and destruction call load() and pump() themselves and
 * count or list the callbacks. Limits are set low where a test has to reach them.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>

#include "engine/net/UrlLoader.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/TestHttpServer.h"

namespace {

using engine::net::LoadError;
using engine::net::LoadLimits;
using engine::net::LoadResult;
using engine::net::Method;
using engine::net::UrlLoader;
using namespace std::chrono_literals;

// Loads one URL and pumps until its result arrives.
LoadResult loadNow(UrlLoader& loader, const std::string& url, Method method = Method::Get) {
    std::optional<LoadResult> result;
    loader.load(
        url, [&](const LoadResult& r) { result = r; }, method);
    EXPECT_TRUE(pumpUntil([&] { loader.pump(); }, [&] { return result.has_value(); }));
    return result.value_or(LoadResult{});
}

// A loopback port with nothing listening on it.
int closedPort() {
    // Port 0 lets the system pick a free port and getsockname tells which. The socket is closed
    // without ever listening, so a connection there is turned down.
    int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), length);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

TEST(UrlLoader, AnswersAreSuccessOnlyWith2xx) {
    // The length is given because the text starts with a NUL, at which the one-argument
    // constructor would stop: 4 + 9 + 2 = 15 bytes.
    const std::string bytes("\x00\x01\xff\xfe png-ish \r\n", 15);
    struct Case {
        const char* path;
        Route route;
        LoadError error;
        std::string body;
    };
    // An empty 204 is a success like a 200. The 404 and 500 are errors that still keep the
    // server's body.
    const Case cases[] = {
        {"/text", Route(200, "hello"), LoadError::None, "hello"},
        {"/bytes", Route(200, bytes), LoadError::None, bytes},
        {"/empty", Route(204, ""), LoadError::None, ""},
        {"/missing", Route(404, "not here"), LoadError::HttpStatus, "not here"},
        {"/broken", Route(500, "oops"), LoadError::HttpStatus, "oops"},
    };
    TestHttpServer server;
    for (const Case& c : cases) server.route(c.path, c.route);
    UrlLoader loader;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        LoadResult result = loadNow(loader, server.url(c.path));
        EXPECT_EQ(result.error, c.error) << result.errorText;
        EXPECT_EQ(result.ok(), c.error == LoadError::None);
        EXPECT_EQ(result.status, c.route.status);
        EXPECT_EQ(result.body, c.body);
        EXPECT_EQ(server.requests(c.path), 1);
        if (!result.ok()) {
            EXPECT_NE(result.errorText.find(std::to_string(c.route.status)), std::string::npos)
                << result.errorText;
        }
    }
}

TEST(UrlLoader, ResultsArriveOnlyFromPumpEvenImmediateFailures) {
    TestHttpServer server;
    server.route("/ok", Route(200, "ok"));
    UrlLoader loader;
    int delivered = 0;
    loader.load(server.url("/ok"), [&](const LoadResult&) { ++delivered; });
    loader.load("file:///etc/hostname", [&](const LoadResult&) { ++delivered; });
    // Both loads are pending and neither has called back, although the file address can be refused
    // at once.
    EXPECT_EQ(delivered, 0);
    EXPECT_EQ(loader.pending(), 2u);
    loader.pump();
    EXPECT_GE(delivered, 1);  // the refusal, at the latest
    ASSERT_TRUE(pumpUntil([&] { loader.pump(); }, [&] { return delivered == 2; }));
    EXPECT_EQ(loader.pending(), 0u);
}

TEST(UrlLoader, OnlyHttpAndHttpsAreLoaded) {
    TestHttpServer server;
    // Several of the addresses point at the live server's port, so an attempt over plain http
    // would show in its request counts.
    const std::string port = std::to_string(server.port());
    UrlLoader loader;
    const std::vector<std::string> urls = {"file:///etc/passwd",
                                           "ftp://127.0.0.1:" + port + "/x",
                                           "gopher://127.0.0.1:" + port + "/",
                                           "FILE:///etc/passwd",
                                           "127.0.0.1:" + port + "/no-scheme",
                                           "",
                                           "not a url"};
    for (const std::string& url : urls) {
        SCOPED_TRACE(url);
        LoadResult result = loadNow(loader, url);
        EXPECT_EQ(result.error, LoadError::Refused);
        EXPECT_FALSE(result.errorText.empty());
    }
    EXPECT_EQ(loadNow(loader, "HTTP://127.0.0.1:" + port + "/upper").error,
              LoadError::HttpStatus);  // reached the server: schemes ignore case
    EXPECT_EQ(server.requests("/x") + server.requests("/") + server.requests("/no-scheme"), 0);
}

TEST(UrlLoader, RedirectsAreFollowedUpToTheCapAndNeverToOtherSchemes) {
    TestHttpServer server;
    server.route("/old", Route(302).withHeader("Location", "/new"));
    server.route("/new", Route(200, "moved here"));
    server.route("/loop", Route(302).withHeader("Location", "/loop"));
    server.route("/to-file", Route(302).withHeader("Location", "file:///etc/passwd"));
    LoadLimits limits;
    limits.maxRedirects = 3;
    UrlLoader loader(limits);

    LoadResult moved = loadNow(loader, server.url("/old"));
    EXPECT_TRUE(moved.ok()) << moved.errorText;
    EXPECT_EQ(moved.body, "moved here");
    EXPECT_EQ(moved.finalUrl, server.url("/new"));

    EXPECT_EQ(loadNow(loader, server.url("/loop")).error, LoadError::TooManyRedirects);
    // The first request and three followed redirects make four; the redirect in the fourth answer
    // exceeds the cap.
    EXPECT_EQ(server.requests("/loop"), 1 + 3);

    LoadResult toFile = loadNow(loader, server.url("/to-file"));
    // A redirect's target is held to the allowed schemes just as a first address is, here after
    // the server's own http answer.
    EXPECT_EQ(toFile.error, LoadError::Refused) << toFile.errorText;
    EXPECT_TRUE(toFile.body.empty());
}

TEST(UrlLoader, ServerThatNeverAnswersTimesOut) {
    TestHttpServer server;
    server.route("/silent", Route(200, "too late").withDelay(60s));
    LoadLimits limits;
    limits.lowSpeedTime = 1s;
    UrlLoader loader(limits);
    LoadResult result = loadNow(loader, server.url("/silent"));
    EXPECT_EQ(result.error, LoadError::Timeout) << result.errorText;
    EXPECT_FALSE(result.errorText.empty());
}

TEST(UrlLoader, EveryLoadEndsByItsDeadlineWithOneLogLine) {
    // The drip's ten bytes a second keep above any speed floor, so only the deadline ends it;
    // the silent server meets its one-second floor well before the deadline.
    struct Case {
        const char* path;
        Route route;
        std::chrono::seconds floor;
        LoadError error;
        int deadlineLines;
    };
    // The drip would need 100 times 100 ms, ten seconds, against a deadline of 1.5. The silent
    // case gives the same Timeout error but from its floor at one second, so it writes no deadline
    // line.
    const Case cases[] = {
        {"/drip", Route(200, std::string(100, 'd')).dripEvery(100ms), 10s, LoadError::Timeout, 1},
        {"/quick", Route(200, "quick"), 10s, LoadError::None, 0},
        {"/silent", Route(200, "too late").withDelay(60s), 1s, LoadError::Timeout, 0},
    };
    TestHttpServer server;
    for (const Case& c : cases) server.route(c.path, c.route);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        LoadLimits limits;
        limits.lowSpeedTime = c.floor;
        limits.deadline = 1500ms;
        UrlLoader loader(limits);
        testing::internal::CaptureStderr();
        LoadResult result = loadNow(loader, server.url(c.path));
        std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(result.error, c.error) << result.errorText;
        const std::string line =
            "[net] gave up on " + server.url(c.path) + ": not done within 1500 ms\n";
        EXPECT_EQ(log == line, c.deadlineLines == 1) << log;
        EXPECT_EQ(log.empty(), c.deadlineLines == 0) << log;
    }
}

// A listener whose accept queue is full drops new connection attempts, so connecting
// hangs without leaving the loopback address.
TEST(UrlLoader, ConnectionThatNeverCompletesTimesOut) {
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
    // On Linux a backlog of 0 still admits one connection, and the filler takes it, so the
    // loader's own attempt finds the queue full.
    ASSERT_EQ(listen(listener, 0), 0);
    // The port was chosen by the system, so it is read back before the filler and the loader
    // connect to it.
    ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
    int filler = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(connect(filler, reinterpret_cast<sockaddr*>(&address), length), 0);

    LoadLimits limits;
    // Only the connect limit is lowered, so a Timeout here comes from the connecting phase.
    limits.connectTimeout = 300ms;
    UrlLoader loader(limits);
    LoadResult result =
        loadNow(loader, "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/");
    EXPECT_EQ(result.error, LoadError::Timeout) << result.errorText;
    close(filler);
    close(listener);
}

TEST(UrlLoader, TransferFailuresCarryCurlsText) {
    TestHttpServer server;
    // The answer declares 1000 bytes and ends after 400, which is where the 600 remaining in
    // curl's text come from.
    server.route("/cut", Route(200, std::string(1000, 'x')).cutOffAfter(400));
    UrlLoader loader;

    LoadResult cut = loadNow(loader, server.url("/cut"));
    EXPECT_EQ(cut.error, LoadError::Transfer);
    // The status had arrived before the cut, so it is kept, while the partial body is dropped.
    EXPECT_EQ(cut.status, 200);
    EXPECT_TRUE(cut.body.empty());
    EXPECT_NE(cut.errorText.find("600 bytes remaining"), std::string::npos) << cut.errorText;

    LoadResult refused = loadNow(loader, "http://127.0.0.1:" + std::to_string(closedPort()) + "/");
    EXPECT_EQ(refused.error, LoadError::Transfer);
    EXPECT_EQ(refused.status, 0);
    EXPECT_FALSE(refused.errorText.empty());
}

TEST(UrlLoader, BodiesAboveTheCapFail) {
    TestHttpServer server;
    // A body of exactly the cap still passes. The 5000 bytes are announced by their length, while
    // the 50000 come without one and have to be caught as they arrive.
    server.route("/fits", Route(200, std::string(4096, 'f')));
    server.route("/declared", Route(200, std::string(5000, 'd')));
    server.route("/undeclared", Route(200, std::string(50000, 'u')).withoutLength());
    LoadLimits limits;
    limits.maxBodyBytes = 4096;
    UrlLoader loader(limits);
    EXPECT_EQ(loadNow(loader, server.url("/fits")).body.size(), 4096u);
    for (const char* path : {"/declared", "/undeclared"}) {
        SCOPED_TRACE(path);
        LoadResult result = loadNow(loader, server.url(path));
        EXPECT_EQ(result.error, LoadError::TooLarge) << result.errorText;
        EXPECT_TRUE(result.body.empty());
        EXPECT_NE(result.errorText.find("4096"), std::string::npos) << result.errorText;
    }
}

TEST(UrlLoader, HeadRequestsFetchNoBody) {
    TestHttpServer server;
    server.route("/page", Route(200, "a body"));
    UrlLoader loader;
    LoadResult result = loadNow(loader, server.url("/page"), Method::Head);
    EXPECT_TRUE(result.ok()) << result.errorText;
    EXPECT_TRUE(result.body.empty());
    EXPECT_EQ(server.methods("/page"), std::vector<std::string>{"HEAD"});
}

TEST(UrlLoader, CancelledLoadsNeverReport) {
    TestHttpServer server;
    // Long enough that the load is still running when it is cancelled; the second of frames at the
    // end outlasts it, so a late callback would be seen.
    server.route("/slow", Route(200, "slow").withDelay(500ms));
    UrlLoader loader;
    int delivered = 0;
    auto count = [&](const LoadResult&) { ++delivered; };
    UrlLoader::LoadId slow = loader.load(server.url("/slow"), count);
    UrlLoader::LoadId refused = loader.load("ftp://127.0.0.1/", count);
    // For the server to see the request at least one pump must have run, which also delivers the
    // ftp refusal; hence the one callback counted below.
    ASSERT_TRUE(pumpUntil([&] { loader.pump(); }, [&] { return server.requests("/slow") == 1; }));
    EXPECT_TRUE(loader.cancel(slow));
    EXPECT_FALSE(loader.cancel(refused));  // its refusal came with the first pump
    EXPECT_EQ(delivered, 1);

    // This refusal is cancelled before the next pump could deliver it. The id is then spent, so
    // cancelling again returns false.
    UrlLoader::LoadId queued = loader.load("ftp://127.0.0.1/", count);
    EXPECT_TRUE(loader.cancel(queued));
    EXPECT_FALSE(loader.cancel(queued));
    pumpFor([&] { loader.pump(); }, 1000ms);
    EXPECT_EQ(delivered, 1);
    EXPECT_EQ(loader.pending(), 0u);
}

TEST(UrlLoader, CallbacksMayStartAndCancelLoads) {
    UrlLoader loader;
    std::vector<std::string> order;
    // Captured by reference because it gets its value after the first load is started; callbacks
    // run only in pump(), when it is set.
    UrlLoader::LoadId second = 0;
    loader.load("ftp://first/", [&](const LoadResult&) {
        order.push_back("first");
        // Both loads are due in the same pump, so this must remove a result that is already
        // waiting.
        loader.cancel(second);
        loader.load("ftp://third/", [&](const LoadResult&) { order.push_back("third"); });
    });
    second = loader.load("ftp://second/", [&](const LoadResult&) { order.push_back("second"); });
    // Only the first callback runs: the second was cancelled and the third, started during this
    // pump, waits for the next.
    loader.pump();
    EXPECT_EQ(order, std::vector<std::string>{"first"});
    loader.pump();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "third"}));
}

TEST(UrlLoader, DestroyingTheLoaderAbandonsRunningLoads) {
    TestHttpServer server;
    server.route("/slow", Route(200, "slow").withDelay(300ms));
    bool called = false;
    {
        UrlLoader loader;
        loader.load(server.url("/slow"), [&](const LoadResult&) { called = true; });
        // Makes sure the request is under way, so the loader is destroyed with a load in progress.
        ASSERT_TRUE(
            pumpUntil([&] { loader.pump(); }, [&] { return server.requests("/slow") == 1; }));
    }
    // The load was unfinished and nothing pumps any more, so this shows that the destructor makes
    // no callback.
    EXPECT_FALSE(called);
}

}  // namespace
