/*
 * Walks JPEG bytes from marker to marker without decoding the picture, and yields the frame's size
 * and component count or a reason for refusal. A Walk serves one run: its cursor passes through
 * the segments, the frame header is stored once, and scans are counted against a limit and need
 * that frame before them. After a scan header the coded bytes are searched for the next real
 * marker, where the main loop takes over again. Bytes after the end marker are not looked at.
 */
#include "engine/assets/JpegStructure.h"

#include <cstring>

namespace engine::assets {

namespace {

constexpr uint8_t SOI = 0xd8, EOI = 0xd9, SOS = 0xda;
// Baseline, extended and progressive Huffman coding: what the picture library decodes.
constexpr uint8_t SOF_TAKEN[] = {0xc0, 0xc1, 0xc2};

std::string hex(uint8_t marker) {
    static const char* digits = "0123456789abcdef";
    return std::string("0x") + digits[marker >> 4] + digits[marker & 15];
}

uint16_t readBe16(const uint8_t* p) { return uint16_t(p[0] << 8 | p[1]); }

// Every start-of-frame marker: 0xc0 to 0xcf but for the table and reserved ones among them.
bool isFrameMarker(uint8_t marker) {
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

// Markers that stand alone, with no length: only allowed inside scans, or at the two ends.
bool isStandalone(uint8_t marker) {
    // The range holds the restarts 0xd0 to 0xd7 and the start marker 0xd8. The end marker is
    // missing here because run tests for it first.
    return marker == 0x00 || marker == 0x01 || (marker >= 0xd0 && marker <= SOI);
}

// Walks one JPEG from its start marker to its end marker.
class Walk {
public:
    Walk(std::span<const uint8_t> bytes, std::string* error) : bytes_(bytes), error_(error) {}

    std::optional<JpegStructure::Frame> run() {
        if (bytes_.size() < 4 || bytes_[0] != 0xff || bytes_[1] != SOI)
            return fail("not a JPEG file");
        at_ = 2;
        while (true) {
            auto marker = nextMarker();
            if (!marker) return std::nullopt;
            if (*marker == EOI) return end();
            if (isStandalone(*marker))
                return fail("the JPEG has a misplaced marker " + hex(*marker));
            if (!segment(*marker)) return std::nullopt;
        }
    }

private:
    // Returning nullopt_t lets the same call end functions with different optional results, such
    // as nextMarker and run.
    std::nullopt_t fail(const std::string& why) {
        if (error_) *error_ = why;
        return std::nullopt;
    }
    bool refuse(const std::string& why) {
        fail(why);
        return false;
    }

    // The marker at the cursor, past any fill bytes.
    std::optional<uint8_t> nextMarker() {
        // At least one 0xff must stand here, and a longer run counts as fill: ff ff da yields 0xda
        // and leaves the cursor just after it.
        if (at_ >= bytes_.size() || bytes_[at_] != 0xff)
            return at_ >= bytes_.size() ? fail("the JPEG is cut short")
                                        : fail("the JPEG has bytes where a marker should be");
        while (at_ < bytes_.size() && bytes_[at_] == 0xff) ++at_;
        if (at_ >= bytes_.size()) return fail("the JPEG is cut short");
        return bytes_[at_++];
    }

    std::optional<JpegStructure::Frame> end() {
        // A frame header alone is not enough; at least one scan must have been passed.
        if (!frame_ || scans_ == 0) return fail("the JPEG ends before any picture data");
        return frame_;
    }

    // One segment with a length, and the scan's coded data after a scan header.
    bool segment(uint8_t marker) {
        // The cursor never exceeds the size, so this unsigned subtraction cannot wrap.
        if (bytes_.size() - at_ < 2) return refuse("the JPEG is cut short");
        // The length counts its own two bytes but not the marker: 17 means a body of 15 bytes,
        // which is what a frame header with three components takes (6 + 3 * 3).
        const std::size_t length = readBe16(&bytes_[at_]);
        if (length < 2 || bytes_.size() - at_ < length)
            return refuse("a JPEG segment runs past the end of the file");
        std::span<const uint8_t> body = bytes_.subspan(at_ + 2, length - 2);
        // Moved before the handlers run, because skipCodedData starts at the first byte after the
        // scan header.
        at_ += length;
        if (isFrameMarker(marker)) return frameHeader(marker, body);
        if (marker == SOS) return scanHeader(body) && skipCodedData();
        return true;
    }

    bool frameHeader(uint8_t marker, std::span<const uint8_t> body) {
        if (frame_) return refuse("the JPEG has two frame headers");
        if (std::memchr(SOF_TAKEN, marker, sizeof SOF_TAKEN) == nullptr)
            return refuse("the JPEG's coding (frame marker " + hex(marker) + ") is not taken");
        // The first test guards the read of body[5], the component count. An exact size also keeps
        // the reads in the component loop below inside the body.
        if (body.size() < 6 || body.size() != 6 + 3 * std::size_t(body[5]))
            return refuse("the JPEG's frame header is malformed");
        if (body[0] != 8)
            return refuse("the JPEG has " + std::to_string(body[0]) + "-bit samples, not 8");
        const int height = readBe16(&body[1]), width = readBe16(&body[3]);
        if (width < 1 || height < 1 || width > JpegStructure::MAX_SIDE ||
            height > JpegStructure::MAX_SIDE)
            return refuse("the picture is " + std::to_string(width) + "x" + std::to_string(height) +
                          ", outside 1.." + std::to_string(JpegStructure::MAX_SIDE));
        const int components = body[5];
        if (components != 1 && components != 3 && components != 4)
            return refuse("the JPEG has " + std::to_string(components) + " components");
        for (int i = 0; i < components; ++i) {
            // The sampling byte holds two factors, one in each half, and both must be 1 to 4: 0x22
            // passes as 2 and 2, while 0x50 fails on both.
            const uint8_t sampling = body[6 + 3 * i + 1], table = body[6 + 3 * i + 2];
            if ((sampling >> 4) < 1 || (sampling >> 4) > 4 || (sampling & 15) < 1 ||
                (sampling & 15) > 4 || table > 3)
                return refuse("a JPEG component has bad sampling factors or table");
        }
        frame_ = JpegStructure::Frame{width, height, components};
        return true;
    }

    bool scanHeader(std::span<const uint8_t> body) {
        if (!frame_) return refuse("a JPEG scan comes before the frame header");
        // Counted before comparing, so scan number MAX_SCANS still passes and the next one is
        // refused.
        if (++scans_ > JpegStructure::MAX_SCANS)
            return refuse("the JPEG has more than " + std::to_string(JpegStructure::MAX_SCANS) +
                          " scans");
        const std::size_t count = body.empty() ? 0 : body[0];
        // One count byte, two bytes for each component and three closing bytes: a scan of three
        // components has a body of 10. A scan may cover fewer components than the frame, but not
        // more.
        if (count < 1 || int(count) > frame_->components || body.size() != 4 + 2 * count)
            return refuse("a JPEG scan header is malformed");
        return true;
    }

    // Past the entropy-coded bytes of a scan: up to the first marker that is neither a
    // stuffed zero nor a restart.
    bool skipCodedData() {
        while (true) {
            if (at_ >= bytes_.size()) return refuse("the JPEG is cut short");
            const void* found = std::memchr(&bytes_[at_], 0xff, bytes_.size() - at_);
            if (!found) return refuse("the JPEG is cut short");
            at_ = std::size_t(static_cast<const uint8_t*>(found) - bytes_.data());
            if (at_ + 1 >= bytes_.size()) return refuse("the JPEG is cut short");
            const uint8_t next = bytes_[at_ + 1];
            // On a real marker the cursor stays on its 0xff, where nextMarker expects it.
            if (next != 0x00 && next != 0xff && (next < 0xd0 || next > 0xd7)) return true;
            // After ff ff only one byte is skipped, since the second 0xff may begin a marker: in
            // ff ff d9 the next round stops at ff d9. A stuffed zero or a restart is skipped
            // whole.
            at_ += next == 0xff ? 1 : 2;
        }
    }

    std::span<const uint8_t> bytes_;
    // May be null; the reason is then dropped.
    std::string* error_;
    std::size_t at_ = 0;
    std::optional<JpegStructure::Frame> frame_;
    int scans_ = 0;
};

}  // namespace

std::optional<JpegStructure::Frame> JpegStructure::check(std::span<const uint8_t> bytes,
                                                         std::string* error) {
    return Walk(bytes, error).run();
}

}  // namespace engine::assets
