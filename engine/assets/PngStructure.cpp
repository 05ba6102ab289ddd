/*
 * Splits PNG bytes into chunks and vets the header without inflating any picture data. The walk
 * goes from the signature to IEND, testing each chunk's length before its CRC, and returns views
 * into the caller's bytes, which must therefore outlive the result. The full check runs that walk
 * first and then tests the fields of the first chunk, which the walk has made sure is IHDR. Bytes
 * after IEND are not looked at.
 */
#include "engine/assets/PngStructure.h"

#include <zlib.h>

#include <algorithm>

namespace engine::assets {

namespace {

constexpr uint32_t MAX_CHUNK = 0x7fffffffu;  // the PNG limit on a chunk's length
constexpr uint32_t IHDR_LENGTH = 13;

bool fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

// Whether a colour type allows a bit depth (PNG's table of valid pairs).
bool validDepth(uint8_t colourType, uint8_t depth) {
    const bool small = depth == 1 || depth == 2 || depth == 4;
    const bool whole = depth == 8 || depth == 16;
    switch (colourType) {
        case 0:  // grey
            return small || whole;
        case 3:  // palette
            return small || depth == 8;
        case 2:  // RGB
        case 4:  // grey and alpha
        case 6:  // RGBA
            return whole;
        default:
            return false;
    }
}

// The IHDR fields: size, bit depth and colour type, compression, filter and interlace methods.
bool checkHeader(std::span<const uint8_t> ihdr, std::string* error) {
    if (ihdr.size() != IHDR_LENGTH)
        return fail(error, "the PNG's IHDR is " + std::to_string(ihdr.size()) + " bytes, not 13");
    const uint32_t width = PngStructure::readBe32(&ihdr[0]);
    const uint32_t height = PngStructure::readBe32(&ihdr[4]);
    const auto side = uint32_t(PngStructure::MAX_SIDE);
    if (width < 1 || height < 1 || width > side || height > side)
        return fail(error, "the picture is " + std::to_string(width) + "x" +
                               std::to_string(height) + ", outside 1.." + std::to_string(side));
    // The depth comes first in the file, at byte 8, and the colour type at byte 9: the reverse of
    // the argument order.
    if (!validDepth(ihdr[9], ihdr[8]))
        return fail(error, "bit depth " + std::to_string(ihdr[8]) +
                               " does not go with colour type " + std::to_string(ihdr[9]));
    if (ihdr[10] != 0 || ihdr[11] != 0 || ihdr[12] > 1)
        return fail(error, "the PNG names an unknown compression, filter or interlace method");
    return true;
}

}  // namespace

uint32_t PngStructure::readBe32(const uint8_t* p) {
    // Each byte is widened before its shift, so the top one is moved as an unsigned value. The
    // bytes 00 00 01 00 give 256.
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

uint32_t PngStructure::crc(std::span<const uint8_t> typeAndData) {
    // zlib takes lengths in uInt; a chunk never exceeds 2^31 - 1 bytes.
    return uint32_t(crc32(crc32(0L, Z_NULL, 0), typeAndData.data(), uInt(typeAndData.size())));
}

std::optional<std::vector<PngStructure::Chunk>> PngStructure::chunks(std::span<const uint8_t> png,
                                                                     std::string* error) {
    auto bad = [error](const std::string& why) {
        fail(error, why);
        return std::nullopt;
    };
    if (png.size() < SIGNATURE.size() ||
        !std::equal(SIGNATURE.begin(), SIGNATURE.end(), png.begin()))
        return bad("not a PNG file");
    std::vector<Chunk> out;
    size_t at = SIGNATURE.size();
    while (true) {
        // A chunk without data still takes 12 bytes: length, type and CRC, four each. Passing this
        // test makes the length read and the subtraction of 12 below valid.
        if (png.size() - at < 12) return bad("the PNG is cut short");
        const uint32_t length = readBe32(&png[at]);
        // Compared by subtraction so that a huge length cannot overflow a sum. With 20 bytes left,
        // a length of 8 fits and 9 is refused.
        if (length > MAX_CHUNK || png.size() - at - 12 < length)
            return bad("a PNG chunk runs past the end of the file");
        // The CRC covers type and data but not the length field. It follows the data, so for a
        // length of 13 it is read 21 bytes into the chunk.
        std::span<const uint8_t> typeAndData = png.subspan(at + 4, 4 + size_t(length));
        if (readBe32(&png[at + 8 + length]) != crc(typeAndData))
            return bad("a PNG chunk's CRC does not match");
        Chunk chunk{std::string_view(reinterpret_cast<const char*>(&png[at + 4]), 4),
                    typeAndData.subspan(4), png.subspan(at, 12 + size_t(length))};
        // Tested on the first chunk only; check relies on it when it treats the front chunk as
        // IHDR.
        if (out.empty() && chunk.type != "IHDR") return bad("the PNG does not start with IHDR");
        out.push_back(chunk);
        // Moves on by at least 12 bytes, so the loop ends at IEND or at a refusal.
        at += chunk.whole.size();
        if (chunk.type == "IEND") return out;
    }
}

bool PngStructure::check(std::span<const uint8_t> bytes, std::string* error) {
    auto found = chunks(bytes, error);
    // A successful walk has stored at least one chunk, so front() is valid once found is set.
    return found && checkHeader(found->front().data, error);
}

}  // namespace engine::assets
