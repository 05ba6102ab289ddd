/*
 * Runs a table of byte streams through PngStructure::check and compares the verdict and the
 * wording of the fault. Apart from the empty and the JPEG rows, the inputs are the fixture picture
 * or altered copies of it, so a refusal can be traced to one known change. A refused row then goes
 * to decodePicture, which has to turn it down as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Files.h"
#include "engine/assets/PictureDecoder.h"
#include "engine/assets/PngStructure.h"
#include "tests/support/HostilePng.h"

using engine::assets::PngStructure;
using namespace testsupport;

namespace {

// An unreadable fixture becomes an empty vector, which the size check at the start of the test
// turns into a failure before any offset is used.
std::vector<uint8_t> fixturePng() {
    auto bytes = engine::app::Files::read(std::string(FIXTURES_DIR) + "/bitmap/pixels.png");
    return bytes ? *bytes : std::vector<uint8_t>{};
}

}  // namespace

// Each refused row is refused by the decoder too, before the picture library sees the bytes:
// for the same reason, but for the JPEG, which goes to the JPEG check.
TEST(PngStructure, RefusesWhatADecoderCannotSafelyTakeNamingTheFault) {
    const auto png = fixturePng();
    ASSERT_GT(png.size(), 60u);
    const int side = PngStructure::MAX_SIDE;
    // Works on its own copy, so png stays whole for the other rows. Offset 30 lies in the IHDR CRC
    // (bytes 29 to 32); offset 33 is the top byte of the next chunk's length, where 0x40 stands
    // for 1 GiB.
    auto flipped = [](std::vector<uint8_t> v, size_t at) { return v[at] ^= 0x40, v; };
    // Puts the chunk right after the 8-byte signature, pushing IHDR to second place.
    auto firstChunk = [&png](std::vector<uint8_t> chunk) {
        std::vector<uint8_t> out(png.begin(), png.begin() + 8);
        out.insert(out.end(), chunk.begin(), chunk.end());
        out.insert(out.end(), png.begin() + 8, png.end());
        return out;
    };
    auto shortHeader = pngHeader(8, 4);
    shortHeader.pop_back();
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* reason;  // empty: accepted
    };
    const Case cases[] = {
        {"a sound PNG", png, ""},
        {"the widest and tallest", withPngHeader(png, pngHeader(side, side)), ""},
        {"no bytes", {}, "not a PNG file"},
        {"a JPEG", {0xff, 0xd8, 0xff, 0xe0, 0, 0x10, 'J', 'F', 'I', 'F', 0, 1}, "not a PNG file"},
        {"truncated before IEND", truncatedPng(png), "the PNG is cut short"},
        {"cut inside a chunk", truncatedPng(png, png.size() - 50), "runs past the end"},
        {"a chunk length past the end", flipped(png, 33), "runs past the end"},
        {"IHDR not first", firstChunk(pngChunk("tEXt", {'a', 0, 'b'})), "does not start with IHDR"},
        {"IHDR of 12 bytes", withPngHeader(png, shortHeader), "IHDR is 12 bytes, not 13"},
        {"IHDR with a broken CRC", flipped(png, 30), "CRC does not match"},
        {"a 30000x30000 header", hugePng(png), "30000x30000, outside 1..4096"},
        {"one past the widest", withPngHeader(png, pngHeader(side + 1, 4)), "4097x4, outside"},
        {"no height", withPngHeader(png, pngHeader(8, 0)), "8x0, outside"},
        {"RGB of 4 bits", withPngHeader(png, pngHeader(8, 4, 4, 2)),
         "bit depth 4 does not go with colour type 2"},
        {"no such colour type", withPngHeader(png, pngHeader(8, 4, 8, 5)), "colour type 5"},
        {"no such interlace", withPngHeader(png, pngHeader(8, 4, 8, 6, 2)), "interlace method"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        const bool accepted = PngStructure::check(c.bytes, &error);
        EXPECT_EQ(accepted, *c.reason == 0) << error;
        // Accepted rows end here; only the unaltered picture is decoded, after the loop.
        if (accepted) continue;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        std::string decodeError;
        EXPECT_FALSE(engine::assets::decodePicture(c.bytes, &decodeError));
        // The empty test comes first because bytes[0] does not exist for the "no bytes" row.
        if (c.bytes.empty() || c.bytes[0] != 0xff) {
            EXPECT_EQ(decodeError, error);
        }
    }
    EXPECT_TRUE(engine::assets::decodePicture(png, nullptr)) << "the sound PNG still decodes";
}
