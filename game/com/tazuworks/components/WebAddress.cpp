#include "game/com/tazuworks/components/WebAddress.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace game {

namespace {

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return lower(text.substr(0, prefix.size())) == prefix;
}

// The part of an address after its last "/", query and fragment left off.
std::string lastSegment(const std::string& url) {
    std::string path = url.substr(0, url.find_first_of("?#"));
    return path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
}

std::string extensionOf(const std::string& url) {
    // The formats the cache can store; any other is named ".img" (and is refused if it is
    // really of a format not taken).
    static const std::array<const char*, 3> pictures = {".png", ".jpg", ".jpeg"};
    std::string segment = lower(lastSegment(url));
    std::size_t dot = segment.rfind('.');
    if (dot == std::string::npos) return ".img";
    std::string extension = segment.substr(dot);
    bool known = std::find(pictures.begin(), pictures.end(), extension) != pictures.end();
    return known ? extension : ".img";
}

// The first 128 bits of the address's SHA-256, in hexadecimal.
std::string hashOf(const std::string& url) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    EVP_Digest(url.data(), url.size(), digest.data(), &size, EVP_sha256(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < 16 && i < size; ++i) {
        text += hex[digest[i] >> 4];
        text += hex[digest[i] & 15];
    }
    return text;
}

}  // namespace

bool WebAddress::allowHttp = false;

std::string WebAddress::fromText(const std::string& text) {
    const char* blanks = " \t\r\n";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool WebAddress::fetchable(const std::string& url) {
    return startsWith(url, "https://") || (allowHttp && startsWith(url, "http://"));
}

bool WebAddress::isWeb(const std::string& url) {
    return startsWith(url, "https://") || startsWith(url, "http://");
}

std::string WebAddress::cacheFileName(const std::string& url) {
    return hashOf(url) + extensionOf(url);
}

}  // namespace game
