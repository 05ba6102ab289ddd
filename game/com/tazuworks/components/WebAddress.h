#pragma once
// Rules for the addresses a web content names: which may be fetched, and the
// cache file a picture address is stored under (never taken from the address).

#include <string>

namespace game {

class WebAddress {
public:
    // The address an element's text names: the text without the blanks and line breaks
    // that surround it in a laid-out document.
    static std::string fromText(const std::string& text);
    // Lets plain http addresses be fetched as well (loopback tests); off by default.
    static bool allowHttp;

    // True for an https address, and for http while allowHttp is set.
    static bool fetchable(const std::string& url);
    // True for an http or https address.
    static bool isWeb(const std::string& url);
    // A hash of the whole address plus ".png", ".jpg" or ".jpeg" (the formats the cache
    // stores) when the address's last path segment ends so, else ".img"; distinct addresses
    // get distinct names.
    static std::string cacheFileName(const std::string& url);
};

}  // namespace game
