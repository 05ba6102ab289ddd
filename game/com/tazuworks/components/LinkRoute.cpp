/*
 * Parses just enough of an address to find its host, then compares that host with the store's.
 * Scheme and host are lower-cased first, so letter case never changes the route.
 */
#include "game/com/tazuworks/components/LinkRoute.h"

#include <algorithm>
#include <cctype>

namespace game {

namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

// The authority after "http://" or "https://", or nothing for any other address.
std::optional<std::string_view> webAuthority(std::string_view url) {
    size_t colon = url.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    std::string scheme = lower(url.substr(0, colon));
    if (scheme != "http" && scheme != "https") return std::nullopt;
    std::string_view rest = url.substr(colon + 1);
    if (rest.substr(0, 2) != "//") return std::nullopt;
    rest.remove_prefix(2);
    // A backslash ends the authority as a slash does, which is how browsers read web addresses.
    return rest.substr(0, rest.find_first_of("/?#\\"));
}

// The host of an authority: after any user info, before any port.
std::string_view hostOf(std::string_view authority) {
    // The last '@' counts, so "a@b@c:80" gives "c".
    size_t at = authority.rfind('@');
    if (at != std::string_view::npos) authority.remove_prefix(at + 1);
    // Colons inside brackets belong to the host: "[::1]:80" gives "[::1]". Without a closing
    // bracket npos + 1 wraps to 0, the host is empty and webHost returns nothing.
    if (authority.starts_with('[')) return authority.substr(0, authority.find(']') + 1);
    return authority.substr(0, authority.find(':'));
}

}  // namespace

std::optional<std::string> LinkRoute::webHost(std::string_view url) {
    auto authority = webAuthority(url);
    if (!authority) return std::nullopt;
    std::string host = lower(hostOf(*authority));
    while (host.ends_with('.')) host.pop_back();
    if (host.empty()) return std::nullopt;
    return host;
}

LinkRoute::Where LinkRoute::of(std::string_view url, std::string_view storeHost) {
    auto host = webHost(url);
    if (!host) return Nowhere;
    std::string store = lower(storeHost);
    if (store.empty()) return View;
    // The added dot keeps "mystore" from passing as a subdomain of "store". The store host is only
    // lower-cased, so it must come without port or final dot.
    bool inStore = *host == store || host->ends_with("." + store);
    return inStore ? Browser : View;
}

}  // namespace game
