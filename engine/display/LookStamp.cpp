/*
 * Flattens drawing state into 32-bit words, so that comparing two stamps is comparing two lists;
 * values must be added in the same order each time.
 */
#include "engine/display/LookStamp.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace engine::display {

void LookStamp::number(float value) { words_.push_back(std::bit_cast<uint32_t>(value)); }

void LookStamp::word(uint64_t value) {
    words_.push_back(uint32_t(value));
    words_.push_back(uint32_t(value >> 32));
}

void LookStamp::text(std::string_view value) {
    word(value.size());
    for (size_t at = 0; at < value.size(); at += sizeof(uint32_t)) {
        // Zeroed first, so the last chunk has defined padding: 5 bytes give two chunks, the second
        // with three zero bytes.
        uint32_t chunk = 0;
        std::memcpy(&chunk, value.data() + at, std::min(sizeof(uint32_t), value.size() - at));
        words_.push_back(chunk);
    }
}

void LookStamp::rect(const render::Rect& value) {
    for (float v : {value.x, value.y, value.width, value.height}) number(v);
}

void LookStamp::texture(const render::Texture& value) {
    word(value ? value.base()->contentId() : 0);
    rect(value.region());
    // The flag marks whether four frame numbers follow.
    word(value.frame().has_value());
    if (value.frame()) rect(*value.frame());
}

}  // namespace engine::display
