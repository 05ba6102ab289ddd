/*
 * Holds the catalogue of item kinds as a compile-time table and finds rows in it by name or unlock
 * key. The builders rocket, flag, plain and pipe fill in what a family shares, so that a row lists
 * only what sets it apart. The table is constant and lasts for the whole run, so the span and
 * pointers handed out stay valid and an item can refer to its row instead of copying it.
 */
#include "game/garage/items/ItemKind.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

using Plug = ItemKind::Plug;
using engine::render::Point;

constexpr double PUFF_SECONDS = 2;
constexpr float FLAG_XOFFSET = 20;
constexpr Point FLAG_PIVOT = {93, 120};

// The flame set here is what makes Item add one and take the exhaust point from it, so
// particlePoint stays at its default and goes unread for rockets.
constexpr ItemKind rocket(std::string_view name, std::string_view key, Point pivot, Plug plug,
                          ItemKind::FlameLook flame) {
    return {.name = name,
            .key = key,
            .type = key,
            .pivot = pivot,
            .plug = plug,
            .flame = flame,
            .particles = ExhaustKind::Rocket,
            .freq = PUFF_SECONDS};
}

// Flags share one pivot, so a cloth picture with its pole foot elsewhere would sit off the plug
// point. With no exhaust kind set, particles() of a flag item is empty.
constexpr ItemKind flag(std::string_view name, std::string_view key) {
    return {.name = name,
            .key = key,
            .type = key,
            .pivot = FLAG_PIVOT,
            .plug = Plug::Brown,
            .xoffset = FLAG_XOFFSET,
            .flag = true};
}

// Lamps and horns: a picture on a brown plug.
constexpr ItemKind plain(std::string_view name, std::string_view key, Point pivot) {
    return {.name = name, .key = key, .type = key, .pivot = pivot, .plug = Plug::Brown};
}

// The type is passed apart from the key because the two may differ: PipeRusty is unlocked and
// drawn as item_kaminas4 but has the type item_kaminas_rudas, which ofKey does not find. The Black
// and Smoke pipes leave freq empty.
constexpr ItemKind pipe(std::string_view name, std::string_view key, std::string_view type,
                        Point pivot, ExhaustKind particles, Point from,
                        std::optional<double> freq = {}, float xoffset = 0, float turn = 0) {
    return {.name = name,
            .key = key,
            .type = type,
            .pivot = pivot,
            .plug = Plug::Black,
            .particles = particles,
            .particlePoint = from,
            .freq = freq,
            .xoffset = xoffset,
            .turn = turn};
}

constexpr ExhaustKind BUBBLE = ExhaustKind::Bubble;

// The array takes its length from the rows, and all() lists them in this order. A rocket row ends
// with the flame's texture, size and origin; the closing 85 and -0.82 of Pipe8 are its dispenser
// shift and its turn, about -47 degrees. Names and keys must stay unique, since a lookup returns
// the first match.
constexpr std::array KINDS{
    rocket("Rocket1", "item_raketa1", {159, 83}, Plug::Brown, {"rocketflame", 1.5f, {54, 38}}),
    rocket("Rocket2", "item_raketa2", {117, 95}, Plug::Brown, {"rocketflame2", 1.2f, {0, 46}}),
    rocket("Rocket3", "item_raketa3", {143, 119}, Plug::Brown, {"rocketflame2", 1.7f, {31, 69}}),
    rocket("Rocket4", "item_raketa4", {108, 68}, Plug::Brown, {"rocketflame", 1, {29, 32}}),
    rocket("Rocket5", "item_raketa5", {150, 87}, Plug::Brown, {"rocketflame3", 0.8f, {8, 45}}),
    rocket("Rocket6", "item_raketa6", {152, 117}, Plug::Orange, {"rocketflame3", 1.5f, {18, 73}}),
    rocket("Rocket7", "item_raketa7", {175, 99}, Plug::Orange, {"rocketflame", 1.2f, {97, 55}}),
    rocket("Rocket8", "item_raketa8", {123, 110}, Plug::Orange, {"rocketflame3", 1, {20, 48}}),
    rocket("Rocket9", "item_raketa9", {155, 88}, Plug::Orange, {"rocketflame3", 1, {10, 58}}),
    rocket("Rocket10", "item_raketa10", {129, 104}, Plug::Orange, {"rocketflame3", 1, {23, 60}}),
    flag("Flag01", "flag01"),
    flag("Flag02", "flag02"),
    flag("Flag03", "flag03"),
    flag("Flag04", "flag04"),
    flag("Flag05", "flag05"),
    flag("Flag06", "flag06"),
    flag("Flag07", "flag07"),
    flag("Flag08", "flag08"),
    flag("Flag09", "flag09"),
    flag("Flag10", "flag10"),
    flag("Flag11", "flag11"),
    flag("Flag12", "flag12"),
    flag("Flag13", "flag13"),
    flag("Flag14", "flag14"),
    plain("LampGeltona", "item_lempa_geltona", {18, 76}),
    plain("LampMelyna", "item_lempa_melyna", {12, 75}),
    plain("Garsas1", "garsas1", {66, 102}),
    plain("Garsas2", "garsas2", {56, 151}),
    plain("Garsas3", "garsas3", {65, 178}),
    plain("Garsas4", "garsas4", {106, 244}),
    plain("Garsas5", "garsas5", {116, 122}),
    plain("Garsas6", "garsas6", {102, 111}),
    plain("Garsas7", "garsas7", {59, 171}),
    plain("Garsas8", "garsas8", {69, 121}),
    plain("Garsas9", "garsas9", {40, 103}),
    plain("Garsas10", "garsas10", {46, 111}),
    pipe("Pipe8", "item_kaminas8", "item_kaminas8", {163, 212}, BUBBLE, {0, 100}, PUFF_SECONDS, 85,
         -0.82f),
    pipe("PipeRusty", "item_kaminas4", "item_kaminas_rudas", {71, 320}, ExhaustKind::Black,
         {54, 126}),
    pipe("PipeChrome", "item_kaminas1", "item_kaminas_chrome", {77, 215}, ExhaustKind::Smoke,
         {2, 12}),
    pipe("PipeDryzius", "item_kaminas3", "item_kaminas_dryzus", {49, 210}, ExhaustKind::Smoke,
         {20, 5}),
    pipe("PipeSiaudelis", "item_kaminas6", "item_kaminas6", {83, 234}, BUBBLE, {26, 0},
         PUFF_SECONDS),
    // Its type is that of the straw pipe's name, while PipeSiaudelis goes by its key.
    pipe("PipeGold", "item_kaminas2", "item_kaminas_siaudelis", {95, 211}, BUBBLE, {34, 4},
         PUFF_SECONDS),
    pipe("Pipe5", "item_kaminas5", "item_kaminas5", {50, 260}, BUBBLE, {50, 15}, PUFF_SECONDS),
    pipe("Pipe7", "item_kaminas7", "item_kaminas7", {192, 151}, BUBBLE, {22, 75}, PUFF_SECONDS, 50),
    pipe("Pipe9", "item_kaminas9", "item_kaminas9", {170, 142}, BUBBLE, {61, 4}, PUFF_SECONDS, 50),
};

// Field is a pointer to a member, so one linear scan serves both names and keys. The match is
// exact: "Flag01" is found, "Flag1" gives nullptr.
template <auto Field>
const ItemKind* find(std::string_view value) {
    auto at = std::find_if(KINDS.begin(), KINDS.end(),
                           [&](const ItemKind& kind) { return kind.*Field == value; });
    return at == KINDS.end() ? nullptr : &*at;
}

}  // namespace

std::span<const ItemKind> ItemKind::all() { return KINDS; }

const ItemKind* ItemKind::named(std::string_view name) { return find<&ItemKind::name>(name); }

const ItemKind* ItemKind::ofKey(std::string_view key) { return find<&ItemKind::key>(key); }

std::string_view ItemKind::plugName(Plug plug) {
    // Indexed by the enum's value, so the order must follow Plug: Orange is 1 and gives
    // item_plug_orange. The views point at string literals and so outlive this local array.
    constexpr std::string_view NAMES[] = {"item_brown_plug", "item_plug_orange", "item_plug_black"};
    return NAMES[static_cast<int>(plug)];
}

}  // namespace game
