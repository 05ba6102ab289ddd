// https loads against loopback servers whose certificates a test authority signs: the peer's
// certificate and the host name are both checked, and a load asked to stay on https never
// sends a plain request, not even on a redirect.
#include <gtest/gtest.h>

#include <optional>

#include "engine/net/UrlLoader.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/TestAuthority.h"
#include "tests/support/TestHttpServer.h"

namespace {

using engine::net::LoadError;
using engine::net::LoadLimits;
using engine::net::LoadOptions;
using engine::net::LoadResult;
using engine::net::UrlLoader;

LoadResult loadOnce(const LoadLimits& limits, const std::string& url, LoadOptions options) {
    UrlLoader loader(limits);
    std::optional<LoadResult> result;
    loader.load(
        url, [&](const LoadResult& r) { result = r; }, options);
    // If no result arrives in time this fails the test, and the default result below keeps the
    // caller going.
    EXPECT_TRUE(pumpUntil([&] { loader.pump(); }, [&] { return result.has_value(); }));
    return result.value_or(LoadResult{});
}

TEST(Tls, CertificatesAreVerifiedAndHttpsOnlyLoadsNeverGoPlain) {
    const LoadOptions anyScheme, httpsOnly{.httpsOnly = true};
    struct Case {
        const char* what;
        const char* subjectAltName;
        bool trusted;
        LoadOptions options;
        const char* path;
        LoadError error;
        const char* body;
        int plainRequests;  // what the plain http server was asked
    };
    // The second and third cases each break one condition, trust or host name, with any scheme
    // allowed, so the failure comes from the certificate. The two redirects to http differ only in
    // httpsOnly: refused with no plain request, or followed to "plain" with one.
    const Case cases[] = {
        {"trusted, for this host", "IP:127.0.0.1", true, httpsOnly, "/", LoadError::None,
         "over tls", 0},
        {"not trusted", "IP:127.0.0.1", false, anyScheme, "/", LoadError::Transfer, "", 0},
        {"trusted, for another host", "DNS:elsewhere.invalid", true, anyScheme, "/",
         LoadError::Transfer, "", 0},
        {"https only, redirected to https", "IP:127.0.0.1", true, httpsOnly, "/to-https",
         LoadError::None, "over tls", 0},
        {"https only, redirected to http", "IP:127.0.0.1", true, httpsOnly, "/to-http",
         LoadError::Refused, "", 0},
        {"any scheme, redirected to http", "IP:127.0.0.1", true, anyScheme, "/to-http",
         LoadError::None, "plain", 1},
    };
    // The authority is shared by all the cases, but both servers are new in each, so request
    // counts start at zero.
    TestAuthority authority;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestHttpServer plain;
        plain.route("/plain", Route(200, "plain"));
        TestHttpServer server(authority, c.subjectAltName);
        server.route("/", Route(200, "over tls"));
        // The location is relative, so the redirect stays on this server and on https.
        server.route("/to-https", Route(302).withHeader("Location", "/"));
        server.route("/to-http", Route(302).withHeader("Location", plain.url("/plain")));
        LoadLimits limits;
        // Without the authority's file in the limits its signature is unknown to the loader, which
        // gives the untrusted case.
        if (c.trusted) limits.caFile = authority.file();
        LoadResult result = loadOnce(limits, server.url(c.path), c.options);
        EXPECT_EQ(result.error, c.error) << result.errorText;
        EXPECT_EQ(result.body, c.body);
        // Asked of the server itself, since an error result alone would not show whether a plain
        // request went out.
        EXPECT_EQ(plain.requests("/plain"), c.plainRequests);
        EXPECT_EQ(result.errorText.empty(), c.error == LoadError::None) << result.errorText;
    }
}

TEST(Tls, AnHttpsOnlyLoadOfAPlainAddressIsRefusedUnsent) {
    TestHttpServer plain;
    plain.route("/plain", Route(200, "plain"));
    // The route would answer, so zero requests below means the loader stopped before sending.
    LoadResult result = loadOnce({}, plain.url("/plain"), {.httpsOnly = true});
    EXPECT_EQ(result.error, LoadError::Refused);
    EXPECT_NE(result.errorText.find("'http'"), std::string::npos) << result.errorText;
    EXPECT_EQ(plain.requests("/plain"), 0);
}

}  // namespace
