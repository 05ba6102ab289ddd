#pragma once
// The bounds every load of a UrlLoader runs within.

#include <chrono>
#include <cstddef>
#include <string>

namespace engine::net {

struct LoadLimits {
    std::chrono::milliseconds connectTimeout{10000};
    // A transfer slower than lowSpeedBytesPerSecond for lowSpeedTime is abandoned; this
    // also bounds the wait for a server that accepts a request and never answers.
    long lowSpeedBytesPerSecond = 1;
    std::chrono::seconds lowSpeedTime{20};
    // The longest a load may take from its start to its last byte, redirects included: a
    // server that drips its answer meets the speed floor but not this.
    std::chrono::milliseconds deadline{60000};
    long maxRedirects = 5;
    std::size_t maxBodyBytes = 16 * 1024 * 1024;
    // A PEM bundle of certificate authorities to trust; empty: the system's bundle.
    std::string caFile;
};

}  // namespace engine::net
