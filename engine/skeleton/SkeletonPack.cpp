/*
 * Stores the JSON in an iTXt chunk of the atlas PNG and gets it back. Reading splits the file into
 * chunks, takes the first iTXt chunk with our keyword and walks its header fields to the text,
 * inflating it when flagged; read then decodes the same bytes as the picture. Writing compresses
 * the JSON first, then copies the PNG's chunks with the new one placed after IHDR.
 */
#include "engine/skeleton/SkeletonPack.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <string_view>

#include "engine/assets/PictureDecoder.h"
#include "engine/assets/PngStructure.h"

namespace engine::skeleton {

namespace {

using assets::PngStructure;
using Chunk = PngStructure::Chunk;

// Most significant byte first, as PNG stores its integers: 258 becomes 0, 0, 1, 2.
void appendBe32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

// Whether an iTXt chunk's keyword is ours.
bool isSkeletonChunk(std::span<const uint8_t> data) {
    // Without a zero byte the whole data counts as the keyword; skeletonText then reports such a
    // chunk as cut short.
    auto keyEnd = std::find(data.begin(), data.end(), uint8_t(0));
    return std::string_view(reinterpret_cast<const char*>(data.data()),
                            size_t(keyEnd - data.begin())) == SkeletonPack::KEYWORD;
}

// The text of our iTXt chunk, inflated when it is compressed.
std::optional<std::string> skeletonText(std::span<const uint8_t> data, std::string* error) {
    auto bad = [error](const std::string& why) {
        if (error) *error = why;
        return std::nullopt;
    };
    const auto* begin = data.data();
    const auto* end = begin + data.size();
    const auto* keyEnd = std::find(begin, end, uint8_t(0));
    // Needs the keyword's terminator, the compression flag and the method byte, so keyEnd[1] and
    // keyEnd[2] stay in bounds; a missing terminator gives a distance of 0.
    if (end - keyEnd < 3) return bad("the skeleton chunk is cut short");
    bool compressed = keyEnd[1] != 0;
    if (keyEnd[2] != 0) return bad("the skeleton chunk uses an unknown compression");
    const auto* language = keyEnd + 3;
    const auto* languageEnd = std::find(language, end, uint8_t(0));
    if (languageEnd == end) return bad("the skeleton chunk is cut short");
    const auto* translatedEnd = std::find(languageEnd + 1, end, uint8_t(0));
    if (translatedEnd == end) return bad("the skeleton chunk is cut short");
    const auto* body = translatedEnd + 1;
    if (!compressed) return std::string(reinterpret_cast<const char*>(body), size_t(end - body));

    z_stream z{};
    if (inflateInit(&z) != Z_OK) return bad("zlib would not start");
    z.next_in = const_cast<Bytef*>(body);
    z.avail_in = uInt(end - body);
    std::string out;
    int status = Z_OK;
    while (status == Z_OK) {
        if (out.size() >= SkeletonPack::MAX_JSON_BYTES) break;
        // The buffer starts at 65536 bytes and doubles while output fills it, up to
        // MAX_JSON_BYTES, so a small chunk that expands hugely cannot take unbounded memory.
        size_t have = out.size();
        out.resize(std::min(SkeletonPack::MAX_JSON_BYTES, have + std::max<size_t>(have, 1 << 16)));
        z.next_out = reinterpret_cast<Bytef*>(out.data() + have);
        z.avail_out = uInt(out.size() - have);
        status = inflate(&z, Z_NO_FLUSH);
        // Drops the unwritten tail, so size() is the true output length and the next pass appends
        // there. Input that ends early makes inflate return Z_BUF_ERROR once it can make no
        // progress, which ends the loop.
        out.resize(out.size() - z.avail_out);
    }
    inflateEnd(&z);
    if (status == Z_STREAM_END) return out;
    if (out.size() >= SkeletonPack::MAX_JSON_BYTES) return bad("the skeleton text is too large");
    return bad("the skeleton chunk does not inflate");
}

void appendChunk(std::vector<uint8_t>& out, std::string_view type, std::span<const uint8_t> data) {
    appendBe32(out, uint32_t(data.size()));
    // The CRC covers type and data but not the length, so its start is noted after the length is
    // written.
    size_t typeAt = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    appendBe32(out, PngStructure::crc(std::span<const uint8_t>(out).subspan(typeAt)));
}

// An iTXt body: keyword, compression flag and method, empty language and
// translated keyword, then the zlib stream.
std::optional<std::vector<uint8_t>> skeletonChunk(const std::string& json, std::string* error) {
    std::vector<uint8_t> body(SkeletonPack::KEYWORD,
                              SkeletonPack::KEYWORD + std::strlen(SkeletonPack::KEYWORD));
    // The zero ending the keyword, flag 1 for compressed, method 0, then the zeros ending the
    // empty language and translated keyword: with the 8-letter keyword, 13 bytes ahead of the
    // stream.
    body.insert(body.end(), {0, 1, 0, 0, 0});
    if (json.size() > SkeletonPack::MAX_JSON_BYTES) {
        if (error) *error = "the skeleton text is too large to pack";
        return std::nullopt;
    }
    uLongf packed = compressBound(uLong(json.size()));
    size_t head = body.size();
    body.resize(head + packed);
    if (compress2(body.data() + head, &packed, reinterpret_cast<const Bytef*>(json.data()),
                  uLong(json.size()), Z_BEST_COMPRESSION) != Z_OK) {
        if (error) *error = "zlib would not compress the skeleton text";
        return std::nullopt;
    }
    // compressBound gave the worst case; compress2 has set packed to the real size, so the spare
    // tail is cut.
    body.resize(head + packed);
    return body;
}

}  // namespace

std::optional<std::string> SkeletonPack::readJson(std::span<const uint8_t> bytes,
                                                  std::string* error) {
    auto chunks = PngStructure::chunks(bytes, error);
    if (!chunks) return std::nullopt;
    for (const Chunk& chunk : *chunks) {
        if (chunk.type == "iTXt" && isSkeletonChunk(chunk.data))
            return skeletonText(chunk.data, error);
    }
    if (error) *error = "the PNG holds no skeleton chunk";
    return std::nullopt;
}

std::optional<SkeletonPack::Contents> SkeletonPack::read(std::span<const uint8_t> bytes,
                                                         std::string* error) {
    auto json = readJson(bytes, error);
    if (!json) return std::nullopt;
    std::string why;
    auto atlas = assets::decodePicture(bytes, &why);
    if (!atlas) {
        if (error) *error = "the atlas picture does not decode: " + why;
        return std::nullopt;
    }
    return Contents{std::move(*json), std::move(*atlas)};
}

std::optional<std::vector<uint8_t>> SkeletonPack::write(std::span<const uint8_t> atlasPng,
                                                        const std::string& json,
                                                        std::string* error) {
    auto chunks = PngStructure::chunks(atlasPng, error);
    if (!chunks) return std::nullopt;
    auto body = skeletonChunk(json, error);
    if (!body) return std::nullopt;
    std::vector<uint8_t> out(PngStructure::SIGNATURE.begin(), PngStructure::SIGNATURE.end());
    for (const Chunk& chunk : *chunks) {
        bool ours = chunk.type == "iTXt" && isSkeletonChunk(chunk.data);
        if (!ours) out.insert(out.end(), chunk.whole.begin(), chunk.whole.end());
        // IHDR must stay the first chunk of a PNG, so ours goes right behind it.
        if (chunk.type == "IHDR") appendChunk(out, "iTXt", *body);
    }
    return out;
}

}  // namespace engine::skeleton
