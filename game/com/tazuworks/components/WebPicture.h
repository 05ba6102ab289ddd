#pragma once
// The bounds on the pictures a web content names (the banner and the more-apps pictures), and
// the check each one passes before it is stored or decoded: PNG or JPEG, sound, within bounds.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace game {

class WebPicture {
public:
    // A page of app tiles needs far less than these.
    static constexpr std::size_t MAX_BYTES = 2 * 1024 * 1024;         // one picture's file
    static constexpr std::size_t MAX_TOTAL_BYTES = 16 * 1024 * 1024;  // the files of a content
    static constexpr std::size_t MAX_PIXELS = 2048 * 1024;            // one decoded picture: 8 MiB
    static constexpr std::size_t MAX_TOTAL_PIXELS = 8 * 1024 * 1024;  // all decoded: 32 MiB

    WebPicture() = delete;

    // Why the bytes are no picture the cache takes (the structure check's reason, which names
    // a format not taken, or a size past the bounds); empty when they are one. The pixels the
    // picture decodes to go to `pixels`.
    static std::string refusal(std::span<const uint8_t> bytes, std::size_t* pixels = nullptr);
    // The same, as the body check of a download.
    static std::string bodyCheck(const std::string& body);
};

}  // namespace game
