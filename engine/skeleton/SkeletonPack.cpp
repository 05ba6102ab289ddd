#include "engine/skeleton/SkeletonPack.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "engine/assets/PictureDecoder.h"

namespace engine::skeleton {

namespace {

constexpr std::array<uint8_t, 8> SIGNATURE = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr uint32_t MAX_CHUNK = 0x7fffffffu;  // the PNG limit on a chunk's length

struct Chunk {
    std::string_view type;
    std::span<const uint8_t> data;
    std::span<const uint8_t> whole;  // length, type, data and CRC
};

uint32_t readBe32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

void appendBe32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

uint32_t crcOf(std::span<const uint8_t> typeAndData) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes lengths in uInt; a chunk never exceeds 2^31 - 1 bytes.
    return uint32_t(crc32(crc, typeAndData.data(), uInt(typeAndData.size())));
}

// Splits a PNG into its chunks, IHDR first and IEND last, every CRC checked.
std::optional<std::vector<Chunk>> splitChunks(std::span<const uint8_t> png, std::string* error) {
    auto bad = [error](const std::string& why) {
        if (error) *error = why;
        return std::nullopt;
    };
    if (png.size() < SIGNATURE.size() ||
        !std::equal(SIGNATURE.begin(), SIGNATURE.end(), png.begin()))
        return bad("not a PNG file");
    std::vector<Chunk> chunks;
    size_t at = SIGNATURE.size();
    while (true) {
        if (png.size() - at < 12) return bad("the PNG is cut short");
        uint32_t length = readBe32(&png[at]);
        if (length > MAX_CHUNK || png.size() - at - 12 < length)
            return bad("a PNG chunk runs past the end of the file");
        std::span<const uint8_t> typeAndData = png.subspan(at + 4, 4 + size_t(length));
        if (readBe32(&png[at + 8 + length]) != crcOf(typeAndData))
            return bad("a PNG chunk's CRC does not match");
        Chunk chunk{std::string_view(reinterpret_cast<const char*>(&png[at + 4]), 4),
                    typeAndData.subspan(4), png.subspan(at, 12 + size_t(length))};
        if (chunks.empty() && chunk.type != "IHDR") return bad("the PNG does not start with IHDR");
        chunks.push_back(chunk);
        at += chunk.whole.size();
        if (chunk.type == "IEND") return chunks;
    }
}

// Whether an iTXt chunk's keyword is ours.
bool isSkeletonChunk(std::span<const uint8_t> data) {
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
        size_t have = out.size();
        out.resize(std::min(SkeletonPack::MAX_JSON_BYTES, have + std::max<size_t>(have, 1 << 16)));
        z.next_out = reinterpret_cast<Bytef*>(out.data() + have);
        z.avail_out = uInt(out.size() - have);
        status = inflate(&z, Z_NO_FLUSH);
        out.resize(out.size() - z.avail_out);
    }
    inflateEnd(&z);
    if (status == Z_STREAM_END) return out;
    if (out.size() >= SkeletonPack::MAX_JSON_BYTES) return bad("the skeleton text is too large");
    return bad("the skeleton chunk does not inflate");
}

void appendChunk(std::vector<uint8_t>& out, std::string_view type, std::span<const uint8_t> data) {
    appendBe32(out, uint32_t(data.size()));
    size_t typeAt = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    appendBe32(out, crcOf(std::span<const uint8_t>(out).subspan(typeAt)));
}

// An iTXt body: keyword, compression flag and method, empty language and
// translated keyword, then the zlib stream.
std::optional<std::vector<uint8_t>> skeletonChunk(const std::string& json, std::string* error) {
    std::vector<uint8_t> body(SkeletonPack::KEYWORD,
                              SkeletonPack::KEYWORD + std::strlen(SkeletonPack::KEYWORD));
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
    body.resize(head + packed);
    return body;
}

}  // namespace

std::optional<std::string> SkeletonPack::readJson(std::span<const uint8_t> bytes,
                                                  std::string* error) {
    auto chunks = splitChunks(bytes, error);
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
    auto chunks = splitChunks(atlasPng, error);
    if (!chunks) return std::nullopt;
    auto body = skeletonChunk(json, error);
    if (!body) return std::nullopt;
    std::vector<uint8_t> out(SIGNATURE.begin(), SIGNATURE.end());
    for (const Chunk& chunk : *chunks) {
        bool ours = chunk.type == "iTXt" && isSkeletonChunk(chunk.data);
        if (!ours) out.insert(out.end(), chunk.whole.begin(), chunk.whole.end());
        if (chunk.type == "IHDR") appendChunk(out, "iTXt", *body);
    }
    return out;
}

}  // namespace engine::skeleton
