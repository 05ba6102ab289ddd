// https loads against a loopback server with a certificate made for the test: the
// peer's certificate and the host name are both checked.
#include <gtest/gtest.h>

#include <optional>

#include "engine/net/UrlLoader.h"
#include "tests/net/TestTlsServer.h"
#include "tests/support/PumpUntil.h"

namespace {

using engine::net::LoadError;
using engine::net::LoadLimits;
using engine::net::LoadResult;
using engine::net::UrlLoader;

LoadResult loadOnce(const LoadLimits& limits, const std::string& url) {
    UrlLoader loader(limits);
    std::optional<LoadResult> result;
    loader.load(url, [&](const LoadResult& r) { result = r; });
    EXPECT_TRUE(pumpUntil([&] { loader.pump(); }, [&] { return result.has_value(); }));
    return result.value_or(LoadResult{});
}

TEST(Tls, CertificatesAreVerified) {
    struct Case {
        const char* what;
        const char* subjectAltName;
        bool trusted;
        LoadError error;
    };
    const Case cases[] = {
        {"trusted, for this host", "IP:127.0.0.1", true, LoadError::None},
        {"self-signed, not trusted", "IP:127.0.0.1", false, LoadError::Transfer},
        {"trusted, for another host", "DNS:elsewhere.invalid", true, LoadError::Transfer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestTlsServer server(c.subjectAltName);
        LoadLimits limits;
        if (c.trusted) limits.caFile = server.certificateFile();
        LoadResult result = loadOnce(limits, server.url("/"));
        EXPECT_EQ(result.error, c.error) << result.errorText;
        EXPECT_EQ(result.body, c.error == LoadError::None ? "over tls" : "");
        if (c.error != LoadError::None) {
            EXPECT_EQ(result.status, 0);
            EXPECT_FALSE(result.errorText.empty());
        }
    }
}

}  // namespace
