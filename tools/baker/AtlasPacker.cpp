/*
 * Places rectangles on power-of-two pages, trying candidates from the smallest area up until one
 * holds them all. pack fixes one placement order and the page list, then hands each page to
 * packInto, which keeps a list of free rectangles: a piece goes into the best-scoring one, split
 * cuts its area out of the free rectangles, and prune drops redundant remains. Nothing carries
 * over between pages, so each attempt starts with the whole page free.
 */
#include "tools/baker/AtlasPacker.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <numeric>
#include <tuple>

namespace baker {

namespace {

// The free rectangles left after placing `used` inside `free` (up to four maximal pieces).
void split(const PixelRect& free, const PixelRect& used, std::vector<PixelRect>& out) {
    if (!free.intersects(used)) {
        out.push_back(free);
        return;
    }
    // The pieces span the full height or width of `free`, so they may overlap. With a 4x4 piece at
    // the top left of a 10x10 page, the right piece is {4,0,6,10} and the lower one {0,4,10,6};
    // both cover the 6x6 corner, and either may take the next rectangle.
    if (used.x > free.x) out.push_back({free.x, free.y, used.x - free.x, free.height});
    if (used.right() < free.right()) {
        out.push_back({used.right(), free.y, free.right() - used.right(), free.height});
    }
    if (used.y > free.y) out.push_back({free.x, free.y, free.width, used.y - free.y});
    if (used.bottom() < free.bottom()) {
        out.push_back({free.x, used.bottom(), free.width, free.bottom() - used.bottom()});
    }
}

void prune(std::vector<PixelRect>& rects) {
    std::vector<PixelRect> kept;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        bool inside = false;
        for (std::size_t j = 0; j < rects.size() && !inside; ++j) {
            if (i == j || !rects[j].contains(rects[i])) continue;
            // Of two equal rectangles keep the first.
            inside = !rects[i].contains(rects[j]) || j < i;
        }
        if (!inside) kept.push_back(rects[i]);
    }
    rects.swap(kept);
}

}  // namespace

std::optional<std::vector<PixelRect>> AtlasPacker::packInto(const std::vector<PackSize>& sizes,
                                                            const std::vector<std::size_t>& order,
                                                            int width, int height) {
    std::vector<PixelRect> places(sizes.size());
    std::vector<PixelRect> free{{0, 0, width, height}};
    for (std::size_t index : order) {
        const PackSize& size = sizes[index];
        auto best = std::make_tuple(INT_MAX, INT_MAX, INT_MAX, INT_MAX);
        PixelRect chosen{};
        for (const PixelRect& rect : free) {
            if (rect.width < size.width || rect.height < size.height) continue;
            int dw = rect.width - size.width, dh = rect.height - size.height;
            // The smallest leftover on the tighter side wins, then on the other side, then the
            // topmost and leftmost spot, so ties do not depend on the order of the free list.
            auto score = std::make_tuple(std::min(dw, dh), std::max(dw, dh), rect.y, rect.x);
            if (score < best) {
                best = score;
                chosen = {rect.x, rect.y, size.width, size.height};
            }
        }
        // The score was never beaten: no free rectangle holds this piece, so the whole page fails.
        if (std::get<0>(best) == INT_MAX) return std::nullopt;
        places[index] = chosen;
        std::vector<PixelRect> next;
        for (const PixelRect& rect : free) split(rect, chosen, next);
        prune(next);
        free.swap(next);
    }
    return places;
}

std::optional<PackedPage> AtlasPacker::pack(const std::vector<PackSize>& sizes, int maxSide) {
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // Larger pieces go first, judged by longer side; equal sizes keep their input order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const PackSize& p = sizes[a];
        const PackSize& q = sizes[b];
        return std::make_tuple(std::max(p.width, p.height), p.height, p.width) >
               std::make_tuple(std::max(q.width, q.height), q.height, q.width);
    });
    std::int64_t area = 0;
    int widest = 1, tallest = 1;
    for (const PackSize& size : sizes) {
        area += static_cast<std::int64_t>(size.width) * size.height;
        widest = std::max(widest, size.width);
        tallest = std::max(tallest, size.height);
    }
    // Candidate pages, smallest area first; of equal areas the wider page first.
    std::vector<PackSize> pages;
    for (int w = 1; w <= maxSide; w *= 2) {
        for (int h = 1; h <= maxSide; h *= 2) {
            // A quick filter only, since pieces of fitting area may still not pack; packInto
            // decides.
            if (w >= widest && h >= tallest && static_cast<std::int64_t>(w) * h >= area) {
                pages.push_back({w, h});
            }
        }
    }
    std::sort(pages.begin(), pages.end(), [](const PackSize& a, const PackSize& b) {
        return std::make_tuple(static_cast<std::int64_t>(a.width) * a.height, -a.width) <
               std::make_tuple(static_cast<std::int64_t>(b.width) * b.height, -b.width);
    });
    for (const PackSize& page : pages) {
        if (auto places = packInto(sizes, order, page.width, page.height)) {
            return PackedPage{page.width, page.height, std::move(*places)};
        }
    }
    return std::nullopt;
}

}  // namespace baker
