/*
 * Checks the packer's results by their properties, not by fixed positions: pieces keep their order
 * and size, stay on a power-of-two page and do not overlap. One helper tests these for several
 * sets of sizes, and further tests cover page size, refusal and repeatability.
 */
#include <gtest/gtest.h>

#include "tools/baker/AtlasPacker.h"

namespace baker {
namespace {

// places[i] must belong to sizes[i], so the counts are compared first; a mismatch leaves the
// helper before any indexing.
void expectValidPacking(const std::vector<PackSize>& sizes, const PackedPage& page, int maxSide) {
    ASSERT_EQ(page.places.size(), sizes.size());
    EXPECT_LE(page.width, maxSide);
    EXPECT_LE(page.height, maxSide);
    // A power of two has a single bit set, so 256 & 255 is 0, while 300 & 299 is not.
    EXPECT_EQ(page.width & (page.width - 1), 0) << "page width is a power of two";
    EXPECT_EQ(page.height & (page.height - 1), 0) << "page height is a power of two";
    PixelRect bounds{0, 0, page.width, page.height};
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const PixelRect& r = page.places[i];
        EXPECT_EQ(r.width, sizes[i].width);
        EXPECT_EQ(r.height, sizes[i].height);
        EXPECT_TRUE(bounds.contains(r)) << "piece " << i << " leaves the page";
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(r.intersects(page.places[j]))
                << "pieces " << i << " and " << j << " overlap";
        }
    }
}

// Makes repeatable pseudo-random sizes, 4 to 303 wide and 4 to 203 high. Unsigned overflow wraps
// by definition, so a seed gives the same list each run: with 32-bit unsigned, seed 7 starts with
// a width of 281.
std::vector<PackSize> mixedSizes(int count, unsigned seed) {
    std::vector<PackSize> sizes;
    for (int i = 0; i < count; ++i) {
        seed = seed * 1103515245u + 12345u;
        int w = 4 + static_cast<int>((seed >> 8) % 300);
        seed = seed * 1103515245u + 12345u;
        int h = 4 + static_cast<int>((seed >> 8) % 200);
        sizes.push_back({w, h});
    }
    return sizes;
}

TEST(AtlasPacker, PacksWithoutOverlapsInsideAPowerOfTwoPage) {
    struct Case {
        const char* what;
        std::vector<PackSize> sizes;
    };
    const Case cases[] = {
        {"one piece", {{100, 60}}},
        {"equal squares", std::vector<PackSize>(64, PackSize{30, 30})},
        {"long strips", {{1024, 10}, {10, 1024}, {1000, 12}, {12, 1000}, {500, 500}}},
        {"mixed", mixedSizes(150, 7)},
        {"exactly a full page", std::vector<PackSize>(16, PackSize{64, 64})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto page = AtlasPacker::pack(c.sizes, 2048);
        ASSERT_TRUE(page.has_value());
        expectValidPacking(c.sizes, *page, 2048);
    }
}

TEST(AtlasPacker, FullPageOfSquaresUsesTheSmallestPage) {
    auto page = AtlasPacker::pack(std::vector<PackSize>(16, PackSize{64, 64}), 2048);
    ASSERT_TRUE(page.has_value());
    // Sixteen 64 x 64 squares cover 65536 pixels, exactly 256 x 256, so no area may be wasted.
    // Only the area is fixed, not the page's shape.
    EXPECT_EQ(page->width * page->height, 256 * 256);
}

TEST(AtlasPacker, RefusesWhatDoesNotFit) {
    // The first piece is one pixel too wide; in the second case a 2048 page holds just four
    // squares of 1024.
    EXPECT_FALSE(AtlasPacker::pack({{2049, 10}}, 2048).has_value());
    EXPECT_FALSE(
        AtlasPacker::pack(std::vector<PackSize>(5, PackSize{1024, 1024}), 2048).has_value());
}

TEST(AtlasPacker, SameSizesPackTheSameWay) {
    auto sizes = mixedSizes(80, 3);
    auto a = AtlasPacker::pack(sizes, 2048);
    auto b = AtlasPacker::pack(sizes, 2048);
    ASSERT_TRUE(a && b);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        EXPECT_EQ(a->places[i].x, b->places[i].x);
        EXPECT_EQ(a->places[i].y, b->places[i].y);
    }
}

}  // namespace
}  // namespace baker
