#pragma once
// What a level file may hold: far above the nine shipped levels (at most 26 KB, 23 blocks, 12
// items in a block, 76 in a level, places within 6000 points, scales within 6) and far below
// what stalls the game. A file past any bound is refused as broken, naming the key path.

#include <cstddef>
#include <cstdint>

namespace engine::json {
class Value;
}

namespace game::level {

inline constexpr std::uintmax_t MAX_BYTES = 1 << 20;
inline constexpr std::size_t MAX_BLOCKS = 1024;
inline constexpr std::size_t MAX_BLOCK_ITEMS = 256;
inline constexpr std::size_t MAX_ITEMS = 4096;
// Places and turns (points, radians): the world that a thousand blocks span.
inline constexpr double MAX_COORDINATE = 1e6;
// Scales of items and of the camera.
inline constexpr double MAX_SCALE = 1e3;
// The scene tuning's other numbers (a colour, speeds, powers).
inline constexpr double MAX_TUNING = 1e9;

// The list at `list` holds at most `limit` elements; else fails as "N what, more than the
// LIMIT a holder may hold".
void checkCount(const engine::json::Value& list, std::size_t limit, const char* what,
                const char* holder);

// Every number of a record of parameters (the scene tuning, an item's parameters) within its
// bound: a camera zoom as a scale, any other within `limit`.
void checkNumbers(const engine::json::Value& record, double limit);

}  // namespace game::level
