/*
 * Tests the pack format, a PNG atlas that carries its skeleton JSON in an iTXt chunk. Packs are
 * written from the fixture sources and read back, and both the text and the pixels must survive.
 * Damaged packs are made by cutting or altering good bytes, or by inserting hand-built chunks
 * through the helpers: deflated makes a stream, skeletonChunk wraps it in a chunk body, and
 * withChunk frames that as a PNG chunk. The reader has to refuse each with a fitting reason.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <fstream>

#include "SkeletonTestSupport.h"
#include "engine/assets/PictureDecoder.h"
#include "engine/skeleton/SkeletonData.h"
#include "tests/support/HostilePng.h"

using engine::skeleton::SkeletonData;
using engine::skeleton::SkeletonPack;
using namespace skeletontest;

namespace {

// Most significant byte first, as PNG stores its lengths and CRCs: 13 becomes 0, 0, 0, 13.
void appendBe32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

// `png` with one more chunk put in after IHDR (which is 8 + 25 bytes in).
std::vector<uint8_t> withChunk(const std::vector<uint8_t>& png, const std::string& type,
                               const std::vector<uint8_t>& data) {
    std::vector<uint8_t> chunk;
    // The length counts the data alone, without the type or the CRC.
    appendBe32(chunk, uint32_t(data.size()));
    chunk.insert(chunk.end(), type.begin(), type.end());
    chunk.insert(chunk.end(), data.begin(), data.end());
    // The CRC covers type and data but not the length, hence the skipped 4 bytes. It has to be
    // right, or the reader would stop at the CRC and not reach the fault under test.
    appendBe32(chunk, uint32_t(crc32(0, chunk.data() + 4, uInt(chunk.size() - 4))));
    std::vector<uint8_t> out;
    out.reserve(png.size() + chunk.size());
    out.insert(out.end(), png.begin(), png.begin() + 33);
    out.insert(out.end(), chunk.begin(), chunk.end());
    out.insert(out.end(), png.begin() + 33, png.end());
    return out;
}

// An iTXt body with our keyword: flag, method, then `text` as given.
std::vector<uint8_t> skeletonChunk(uint8_t flag, uint8_t method, const std::vector<uint8_t>& text) {
    std::vector<uint8_t> body(SkeletonPack::KEYWORD, SkeletonPack::KEYWORD + 8);
    // The first 0 ends the keyword. The last two end an empty language tag and an empty translated
    // keyword, both of which iTXt requires before the text.
    body.insert(body.end(), {0, flag, method, 0, 0});
    body.insert(body.end(), text.begin(), text.end());
    return body;
}

// Compresses the given number of spaces. Such a run shrinks to a tiny stream, so a small chunk can
// inflate past the reader's cap.
std::vector<uint8_t> deflated(size_t zeros) {
    std::vector<uint8_t> plain(zeros, ' ');
    uLongf size = compressBound(uLong(plain.size()));
    std::vector<uint8_t> out(size);
    compress2(out.data(), &size, plain.data(), uLong(plain.size()), 9);
    // compress2 has put the real size into `size`, which held the worst case before; the unused
    // tail is dropped.
    out.resize(size);
    return out;
}

}  // namespace

TEST(SkeletonPack, DataRoundTripsThroughThePackedPicture) {
    const auto atlasPng = readBytes(fixturePath("walker_atlas.png"));
    const std::string json = readText(fixturePath("walker.json"));
    std::string error;
    auto packed = SkeletonPack::write(atlasPng, json, &error);
    ASSERT_TRUE(packed) << error;
    // The output must not depend on anything but the inputs, or the committed fixture would change
    // whenever it is written again.
    EXPECT_EQ(SkeletonPack::write(atlasPng, json, nullptr), packed) << "same inputs, same bytes";

    auto contents = SkeletonPack::read(*packed, &error);
    ASSERT_TRUE(contents) << error;
    EXPECT_EQ(contents->json, json);
    auto source = engine::assets::decodePicture(atlasPng, nullptr);
    ASSERT_TRUE(source);
    EXPECT_EQ(contents->atlas.width, source->width);
    EXPECT_EQ(contents->atlas.rgba, source->rgba) << "the atlas picture survives the packing";
    auto before = SkeletonData::parse(json, &error);
    auto after = SkeletonData::parse(contents->json, &error);
    ASSERT_TRUE(before && after) << error;
    EXPECT_EQ(*before, *after);
    EXPECT_EQ(after->armatures.size(), 2u);

    // Packing a packed picture again replaces its skeleton text.
    auto repacked = SkeletonPack::write(*packed, "{\"other\": true}", &error);
    ASSERT_TRUE(repacked) << error;
    EXPECT_EQ(SkeletonPack::readJson(*repacked, nullptr), "{\"other\": true}");
    // The new text is far shorter, so a smaller file shows that the old chunk was removed and not
    // merely overruled by a second one.
    EXPECT_LT(repacked->size(), packed->size());
}

// The committed pack is what the writer makes of the committed sources;
// UPDATE_FIXTURES=1 writes it again.
TEST(SkeletonPack, FixturePackHoldsItsSources) {
    const std::string packPath = fixturePath("walker.png_byte");
    if (std::getenv("UPDATE_FIXTURES")) {
        auto packed = packWith(readText(fixturePath("walker.json")));
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before it is read back below.
        std::ofstream(packPath, std::ios::binary)
            .write(reinterpret_cast<const char*>(packed.data()), std::streamsize(packed.size()));
    }
    std::string error;
    auto contents = SkeletonPack::read(readBytes(packPath), &error);
    ASSERT_TRUE(contents) << error;
    EXPECT_EQ(contents->json, readText(fixturePath("walker.json")));
    auto source =
        engine::assets::decodePicture(readBytes(fixturePath("walker_atlas.png")), nullptr);
    ASSERT_TRUE(source);
    EXPECT_EQ(contents->atlas.rgba, source->rgba);
}

TEST(SkeletonPack, DamagedBytesAreRefusedWithAReason) {
    const auto atlasPng = readBytes(fixturePath("walker_atlas.png"));
    const auto packed = packWith("{}");
    // The comma operator changes the by-value copy and then returns it, so the original pack stays
    // intact for the other cases.
    auto cut = [](std::vector<uint8_t> v, size_t n) { return v.resize(n), v; };
    auto flipped = [](std::vector<uint8_t> v, size_t at) { return v[at] ^= 0x40, v; };
    auto hugeLength = [](std::vector<uint8_t> v) {
        // The bytes 7f ff ff ff make a length of 2147483647. A bounds check that adds it to an
        // offset must not overflow.
        v[33] = 0x7f, v[34] = v[35] = v[36] = 0xff;  // the chunk after IHDR
        return v;
    };
    std::vector<uint8_t> unterminated(SkeletonPack::KEYWORD, SkeletonPack::KEYWORD + 8);
    // Ends the keyword, then gives flag 1 and method 0 and stops, so the 0 that closes the
    // language tag is absent.
    unterminated.insert(unterminated.end(), {0, 1, 0});
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    // Offsets are chosen to hit one check at a time. IEND takes 12 bytes, so dropping 12 leaves
    // whole chunks but no end. Byte 40 is the last letter of the type of the chunk that starts at
    // 33; since the CRC covers the type, the flip shows up there. The text case is 9 bytes long,
    // longer than the 8-byte PNG signature, so it is refused for its content and not for its
    // length.
    const Case cases[] = {
        {"empty", {}, "not a PNG"},
        {"text", {'{', '}', '\n', ' ', ' ', ' ', ' ', ' ', ' '}, "not a PNG"},
        {"cut inside a chunk", cut(packed, packed.size() / 2), "past the end"},
        {"cut before IEND", cut(packed, packed.size() - 12), "cut short"},
        {"flipped byte", flipped(packed, 40), "CRC"},
        {"huge chunk length", hugeLength(packed), "past the end"},
        {"plain atlas", atlasPng, "no skeleton chunk"},
        {"a 30000x30000 atlas", *SkeletonPack::write(testsupport::hugePng(atlasPng), "{}", nullptr),
         "atlas picture does not decode: the picture is 30000x30000, outside"},
        {"garbage stream", withChunk(atlasPng, "iTXt", skeletonChunk(1, 0, {1, 2, 3, 4, 5})),
         "does not inflate"},
        {"unknown method", withChunk(atlasPng, "iTXt", skeletonChunk(1, 7, deflated(10))),
         "unknown compression"},
        {"no language end", withChunk(atlasPng, "iTXt", unterminated), "cut short"},
        {"inflates past the cap",
         withChunk(atlasPng, "iTXt",
                   skeletonChunk(1, 0, deflated(SkeletonPack::MAX_JSON_BYTES + 1))),
         "too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(SkeletonPack::read(c.bytes, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(SkeletonPack, WriterRefusesWhatIsNotAPng) {
    std::string error;
    EXPECT_FALSE(SkeletonPack::write(std::vector<uint8_t>{1, 2, 3}, "{}", &error));
    EXPECT_NE(error.find("not a PNG"), std::string::npos) << error;
    auto png = readBytes(fixturePath("walker_atlas.png"));
    // Losing 5 bytes cuts into the 12-byte IEND chunk, so the signature is still good and the
    // chunk walk has to notice the damage.
    png.resize(png.size() - 5);
    EXPECT_FALSE(SkeletonPack::write(png, "{}", &error)) << "a cut picture is refused";
}
