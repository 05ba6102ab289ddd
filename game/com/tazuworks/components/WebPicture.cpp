/*
 * Judges a picture by its byte count first, then by the structure check, then by its pixel area,
 * and returns the first objection as text.
 */
#include "game/com/tazuworks/components/WebPicture.h"

#include "engine/assets/PictureDecoder.h"

namespace game {

std::string WebPicture::refusal(std::span<const uint8_t> bytes, std::size_t* pixels) {
    if (bytes.size() > MAX_BYTES)
        return "a picture of " + std::to_string(bytes.size()) + " bytes, past " +
               std::to_string(MAX_BYTES);
    std::string why;
    auto header = engine::assets::checkPicture(bytes, &why);
    if (!header) return why;
    // Widened before multiplying, so that large sides cannot overflow int. 2048x1024 is exactly
    // the limit and passes.
    const std::size_t area = std::size_t(header->width) * std::size_t(header->height);
    if (area > MAX_PIXELS)
        return "a picture of " + std::to_string(header->width) + "x" +
               std::to_string(header->height) + ", past " + std::to_string(MAX_PIXELS) + " pixels";
    // Written only on acceptance; a refused picture leaves the caller's value alone.
    if (pixels) *pixels = area;
    return "";
}

std::string WebPicture::bodyCheck(const std::string& body) {
    return refusal(std::span(reinterpret_cast<const uint8_t*>(body.data()), body.size()));
}

}  // namespace game
