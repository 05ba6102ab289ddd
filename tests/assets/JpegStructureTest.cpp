/*
 * Checks that damaged or unsupported JPEG data is refused with a message naming the fault, and
 * that sound files pass and decode. The first test builds one small JPEG, finds its frame and scan
 * headers, and makes the bad cases mostly by overwriting, inserting or cutting bytes at those
 * places. Refused cases also go through decodePicture, which must refuse them as well. The second
 * test checks sizes, components and a colour of good files, and the messages for other formats.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/app/Files.h"
#include "engine/assets/JpegStructure.h"
#include "engine/assets/PictureDecoder.h"
#include "tests/support/TestPictures.h"

using engine::assets::JpegStructure;
using Bytes = std::vector<uint8_t>;

namespace {

// A literal passed in ends at its first zero byte, so text that needs its zeros has to come as a
// std::string of given length, as the WebP case does.
Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

// Where the first segment with `marker` starts (its 0xff), in the part before the first scan.
std::size_t segmentAt(const Bytes& jpeg, uint8_t marker) {
    // Starts after the two-byte start marker. A segment's length is big-endian and counts its own
    // two bytes but not the marker's two, so a length of 17 gives a step of 19. Coded data has no
    // such length, so the walk holds only up to the first scan.
    for (std::size_t at = 2; at + 1 < jpeg.size(); at += 2 + (jpeg[at + 2] << 8 | jpeg[at + 3]))
        if (jpeg[at + 1] == marker) return at;
    // The size stands for "not found", which the ASSERT_LT on sos relies on.
    return jpeg.size();
}

Bytes inserted(Bytes jpeg, std::size_t at, const Bytes& bytes) {
    jpeg.insert(jpeg.begin() + long(at), bytes.begin(), bytes.end());
    return jpeg;
}

Bytes cut(Bytes jpeg, std::size_t size) {
    jpeg.resize(size);
    return jpeg;
}

}  // namespace

// Each refused row is refused by the decoder too, for the same reason, before the picture
// library sees the bytes.
TEST(JpegStructure, RefusesWhatADecoderCannotSafelyTakeNamingTheFault) {
    const Bytes jpeg = bytesOf(testsupport::jpegOf(8, 4, 0x3366cc));
    const std::size_t sof = segmentAt(jpeg, 0xc0), sos = segmentAt(jpeg, 0xda);
    ASSERT_LT(sos, jpeg.size());
    // Overwrites bytes in a copy without changing its size. From sof, +1 is the marker, +4 the
    // sample bits, +5 the height, +7 the width, +9 the component count and +11 the first sampling
    // factors. Height and width take two bytes each, high byte first, so 0x13, 0x88 is 5000.
    auto with = [&](std::size_t at, std::vector<uint8_t> values) {
        Bytes out = jpeg;
        std::copy(values.begin(), values.end(), out.begin() + long(at));
        return out;
    };
    const Bytes frame(jpeg.begin() + long(sof), jpeg.begin() + long(sos));
    const Bytes scan(jpeg.begin() + long(sos), jpeg.end() - 2);  // header and coded data
    Bytes manyScans = jpeg;
    // Adds MAX_SCANS copies before the two-byte end marker. With the scan already there that is
    // one more than allowed, 65 against 64.
    for (int i = 0; i < JpegStructure::MAX_SCANS; ++i)
        manyScans = inserted(manyScans, manyScans.size() - 2, scan);
    const Bytes noScan = inserted({0xff, 0xd8, 0xff, 0xd9}, 2, frame);
    // Both insertions are at 2, so the scan, put in last, ends up before the frame.
    const Bytes scanFirst = inserted(inserted({0xff, 0xd8, 0xff, 0xd9}, 2, frame), 2, scan);
    struct Case {
        const char* what;
        Bytes bytes;
        const char* reason;  // empty: accepted
    };
    // Offsets 2 and 4 are the marker and the length of the first segment. Cutting at sos + 20
    // leaves six bytes of coded data, since the scan header for three components takes 14.
    const Case cases[] = {
        {"a sound JPEG", jpeg, ""},
        {"progressive coding", with(sof + 1, {0xc2}), ""},
        {"the widest and tallest", with(sof + 5, {0x10, 0x00, 0x10, 0x00}), ""},
        {"bytes after the end", inserted(jpeg, jpeg.size(), {1, 2, 3}), ""},
        {"no bytes", {}, "not a JPEG file"},
        {"cut before the end marker", cut(jpeg, jpeg.size() - 2), "cut short"},
        {"cut inside the coded data", cut(jpeg, sos + 20), "cut short"},
        {"cut inside a segment", cut(jpeg, sof + 6), "runs past the end"},
        {"a segment length past the end", with(4, {0xff, 0xff}), "runs past the end"},
        {"a segment length of 1", with(4, {0x00, 0x01}), "runs past the end"},
        {"bytes where a marker should be", with(2, {0x00}), "bytes where a marker should be"},
        {"a restart marker outside a scan", inserted(jpeg, 2, {0xff, 0xd0}),
         "misplaced marker 0xd0"},
        {"a 5000 wide frame", with(sof + 7, {0x13, 0x88}), "5000x4, outside 1..4096"},
        {"a 4097 tall frame", with(sof + 5, {0x10, 0x01}), "8x4097, outside"},
        {"no height", with(sof + 5, {0x00, 0x00}), "8x0, outside"},
        {"12-bit samples", with(sof + 4, {12}), "12-bit samples, not 8"},
        {"lossless coding", with(sof + 1, {0xc3}), "frame marker 0xc3) is not taken"},
        {"arithmetic coding", with(sof + 1, {0xc9}), "frame marker 0xc9) is not taken"},
        {"components the length disagrees with", with(sof + 9, {2}), "frame header is malformed"},
        {"a sampling factor of 0", with(sof + 11, {0x01}), "bad sampling factors"},
        {"two frame headers", inserted(jpeg, sof, frame), "two frame headers"},
        {"a scan before the frame header", scanFirst, "scan comes before the frame header"},
        {"no scan", noScan, "ends before any picture data"},
        {"one scan too many", manyScans, "more than 64 scans"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        const auto found = JpegStructure::check(c.bytes, &error);
        // An empty reason starts with its terminating zero, which marks the rows to be accepted.
        EXPECT_EQ(found.has_value(), *c.reason == 0) << error;
        if (found) continue;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        std::string decodeError;
        EXPECT_FALSE(engine::assets::decodePicture(c.bytes, &decodeError));
        // With no bytes there is nothing to tell a JPEG by, so only the refusal is checked and not
        // its wording.
        if (!c.bytes.empty()) {
            EXPECT_EQ(decodeError, error);
        }
    }
}

TEST(JpegStructure, SoundJpegsDecodeAndFormatsNotTakenAreNamed) {
    const Bytes jpeg = bytesOf(testsupport::jpegOf(8, 4, 0x3366cc));
    std::string error;
    auto frame = JpegStructure::check(jpeg, &error);
    ASSERT_TRUE(frame) << error;
    EXPECT_EQ(frame->width, 8);
    EXPECT_EQ(frame->height, 4);
    EXPECT_EQ(frame->components, 3);
    auto pixels = engine::assets::decodePicture(jpeg, &error);
    ASSERT_TRUE(pixels) << error;
    ASSERT_EQ(pixels->width, 8);
    ASSERT_EQ(pixels->height, 4);
    // The last pixel of the 8 x 4 picture. JPEG is lossy, hence the tolerance of 4 below.
    const uint8_t* corner = pixels->at(7, 3);
    const int expected[] = {0x33, 0x66, 0xcc, 0xff};
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(corner[c], expected[c], 4) << c;

    struct Fixture {
        const char* name;
        int width, height, components;
    };
    // Covers a single component, progressive coding and restart markers, which belong inside a
    // scan and are refused only outside one. 5 x 3 does not fill an 8 x 8 block, so the padding
    // must not show in the decoded size.
    for (const Fixture& f :
         {Fixture{"grey-5x3.jpg", 5, 3, 1}, Fixture{"progressive-16x16.jpg", 16, 16, 3},
          Fixture{"restarts-24x16.jpg", 24, 16, 3}}) {
        SCOPED_TRACE(f.name);
        auto bytes = engine::app::Files::read(std::string(FIXTURES_DIR) + "/bitmap/" + f.name);
        ASSERT_TRUE(bytes);
        auto found = JpegStructure::check(*bytes, &error);
        ASSERT_TRUE(found) << error;
        EXPECT_EQ(found->components, f.components);
        auto decoded = engine::assets::decodePicture(*bytes, &error);
        ASSERT_TRUE(decoded) << error;
        EXPECT_EQ(decoded->width, f.width);
        EXPECT_EQ(decoded->height, f.height);
    }

    struct Case {
        const char* what;
        Bytes bytes;
        const char* reason;
    };
    // Text matches none of the named formats, so it gets the message about PNG.
    const Case refused[] = {
        {"GIF", bytesOf("GIF89a\x01\x00\x01\x00"), "GIF pictures are not taken"},
        {"WebP", bytesOf(std::string("RIFF\x10\0\0\0WEBPVP8 ", 16)), "WebP pictures are not taken"},
        {"BMP", bytesOf("BM\x3a\0\0\0"), "BMP pictures are not taken"},
        {"text", bytesOf("<html>"), "not a PNG file"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(engine::assets::decodePicture(c.bytes, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}
