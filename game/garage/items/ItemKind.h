#pragma once
// One kind of add-on item as data: its names, where its picture, plug and flame sit and what it
// emits. The 45 kinds are the rows of one table; Item builds any of them.

#include <optional>
#include <span>
#include <string_view>

#include "engine/render/Point.h"
#include "game/utils/IParticleItem.h"

namespace game {

struct ItemKind {
    enum class Plug { Brown, Orange, Black };

    // A rocket's flame: its texture, size factor and origin in picture pixels.
    struct FlameLook {
        std::string_view texture;
        float size;
        engine::render::Point at;
    };

    // The kind's own name ("Rocket1"), by which the dispensers list it.
    std::string_view name;
    // The unlock key, which also names the picture.
    std::string_view key;
    // What the car record stores and the emitters are keyed by; the key but for four pipes.
    std::string_view type;
    // The picture's point that sits on the plug point, in picture pixels.
    engine::render::Point pivot;
    Plug plug;
    std::optional<FlameLook> flame = {};
    std::optional<ExhaustKind> particles = {};
    // A pipe's exhaust opening in picture pixels; rockets emit behind their flame instead.
    engine::render::Point particlePoint = {};
    // Seconds between two puffs at an engine power of 1; none: the particle manager's default.
    std::optional<double> freq = {};
    // Shift to the right while the item waits in its dispenser.
    float xoffset = 0;
    // The picture's turn in radians.
    float turn = 0;
    // Flags show their cloth picture under the shared cap "flag_c".
    bool flag = false;

    // The 45 kinds: rockets, flags, lamps, horns, pipes.
    static std::span<const ItemKind> all();
    // The kind of a name ("Rocket1") or of an unlock key ("item_raketa1"); nullptr for others.
    static const ItemKind* named(std::string_view name);
    static const ItemKind* ofKey(std::string_view key);

    // The texture names, all below "items/".
    static constexpr std::string_view FOLDER = "items/";
    static constexpr std::string_view FLAG_CAP = "flag_c";
    static std::string_view plugName(Plug plug);
};

}  // namespace game
