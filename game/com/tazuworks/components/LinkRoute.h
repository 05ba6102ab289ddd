#pragma once
// Where a location met by the in-app web page goes: into the page's view, to the system browser
// (the application store's pages: its host or any subdomain of it), or nowhere (anything but
// http and https). Hosts are compared as parsed from the address, never as substrings.

#include <optional>
#include <string>
#include <string_view>

namespace game {

class LinkRoute {
public:
    enum Where { View, Browser, Nowhere };

    LinkRoute() = delete;

    // An empty store host sends no location to the browser.
    static Where of(std::string_view url, std::string_view storeHost);
    // The host of an http or https address, lower-cased, without user, port or a final dot;
    // nothing for other addresses and for an empty host.
    static std::optional<std::string> webHost(std::string_view url);
};

}  // namespace game
