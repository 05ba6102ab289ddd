#pragma once
// The outcome of one URL load: the body on success, the reason on failure.

#include <string>

namespace engine::net {

enum class LoadError {
    None,
    Refused,           // not an http(s) URL (https alone when asked), or redirected elsewhere
    HttpStatus,        // the server answered with a status outside 2xx
    Timeout,           // connect or low-speed timeout, or the overall deadline passed
    TooManyRedirects,  // more redirects than the limit
    TooLarge,          // the body exceeds the size limit
    Transfer,          // anything else: refused connection, cut-off body, TLS, DNS
};

struct LoadResult {
    bool ok() const { return error == LoadError::None; }

    LoadError error = LoadError::None;
    long status = 0;  // the last HTTP status seen, 0 when none arrived
    // The body as received, bytes or text alike; kept for a non-2xx answer, empty
    // after a transfer failure.
    std::string body;
    std::string errorText;  // curl's description of the failure
    std::string finalUrl;   // the URL answered last, after redirects
};

}  // namespace engine::net
