/*
 * Supplies a fixed table of named collision outlines, each built from polygons and circles with a
 * material name, an optional point and an optional flag. The small helpers turn corner lists,
 * radii and box edges into shapes, and one builder function assembles them into the table. The
 * accessor runs that builder on its first call and afterwards hands out the same read-only list.
 * Coordinates have y growing downwards, so a top edge has the smaller y.
 */
#include "game/BodyOutline.h"

namespace game {

namespace {

using engine::physics::Vec2;
using Shape = BodyOutline::Shape;

// A polygon carries radius 0.0 and an empty centre, the reverse of what circle() fills in. The
// vertices are taken by value: a temporary from box() is moved through, while a named list such as
// the stick is copied and stays usable for the next entry.
Shape poly(std::vector<Vec2> vertices, std::string material = "default") {
    return {std::move(vertices), 0.0, {}, std::move(material)};
}

// A circle has no vertices, so its size and position come from the radius and centre alone. Its
// centre is separate from the entry's own optional point: metal_ball is centred near y 49.3 while
// its point is at y 7.83.
Shape circle(double radius, Vec2 centre, std::string material = "default") {
    return {{}, radius, centre, std::move(material)};
}

// A box given by its left, top, right and bottom edges, counter-clockwise on screen.
std::vector<Vec2> box(double left, double top, double right, double bottom) {
    // box(8, 18, 65, 84) gives (8,18), (8,84), (65,84), (65,18): down the left side, along the
    // bottom, up the right. Swapping left with right or top with bottom would reverse this
    // winding.
    return {{left, top}, {left, bottom}, {right, bottom}, {right, top}};
}

// Entries are filled by position: name, shapes, optional point, flag. That is why lava spells out
// std::nullopt before its true. A body may need several polygons: hill_green uses five, whose
// neighbours repeat the corners they share, such as (290,60) and (540,62), so moving one of these
// means moving it in both pieces.
std::vector<BodyOutline> makeOutlines() {
    // Outlines shared by bodies of one picture size: the skull and the last link of a skull
    // chain, the two sticks, the second and third diamonds.
    const std::vector<Vec2> skull{{30, 0},  {8, 10},  {2, 35}, {15, 64},
                                  {47, 64}, {59, 35}, {52, 10}};
    // A bar 147 wide and 18 high. stick3 puts its point at (147,27), the middle of the right edge,
    // and stick4 at (73.5,27), the centre; they also differ in material, so only the corners are
    // shared.
    const std::vector<Vec2> stick{{0, 18}, {0, 36}, {147, 36}, {147, 18}};
    // Editing these corners changes diamond2 and diamond3 together. diamond1 keeps its own list,
    // which differs by a unit or two at several corners, and is not affected.
    const std::vector<Vec2> diamond{{13, 1}, {2, 13}, {21, 40}, {27, 40}, {46, 13}, {35, 1}};
    // The optional point need not lie inside the shapes: ground4 spans y from -150 to 38, yet its
    // point is at y -285. Shapes that name no material get "default", as skull_last does although
    // it shares its corners with the "stone" skull.
    return {
        {"ground4", {poly({{0, 38}, {1023, 37.5}, {1024, -150}, {0, -150}})}, Vec2{512, -285}},
        {"hill_green",
         {poly({{540, 62}, {510, 30}, {470, 6}, {412, 2}, {340, 25}, {290, 60}}),
          poly({{290, 60},
                {200, 128},
                {130, 190},
                {130, 217},
                {700, 217},
                {700, 185},
                {630, 125},
                {540, 62}}),
          poly({{130, 190}, {17, 217}, {130, 217}}),
          poly({{700, 185}, {700, 217}, {760, 217}, {750, 205}}),
          poly({{750, 205}, {760, 217}, {808, 217}})},
         Vec2{410, 144.5}},
        {"beach",
         {circle(57.0087712549569, {56.9848917400893, 57.5341393829388}, "ball")},
         Vec2{58, 57}},
        {"pillar",
         {poly({{6, 2}, {1, 10}, {6, 18}, {67, 18}, {72, 10}, {67, 2}}, "wood"),
          poly(box(8, 18, 65, 84), "wood")},
         Vec2{36.5, 42.5}},
        {"stone",
         {poly({{50, 1}, {15, 20}, {0, 60}, {20, 100}, {90, 105}, {124, 70}, {100, 15}}, "stone")},
         Vec2{63, 53}},
        {"stick3", {poly(stick, "wood")}, Vec2{147, 27}},
        {"stump",
         {poly({{90, 95}, {58, 123}, {90, 123}}), poly(box(90, 30, 150, 123)),
          poly({{150, 90}, {150, 123}, {182, 123}, {168, 106}}),
          poly({{120, 19}, {94, 23}, {90, 30}, {150, 30}, {146, 23}})},
         Vec2{117.5, 70.5}},
        {"stick4", {poly(stick, "wood_h")}, Vec2{73.5, 27}},
        {"ice",
         {poly({{20, 3}, {2, 50}, {15, 105}, {100, 100}, {106, 10}}, "ice")},
         Vec2{53.5, 54}},
        {"water", {poly({{0, 0}, {0, 119}, {378, 119}, {378, 1}})}, Vec2{189, 59.5}, true},
        {"brick3",
         {poly({{6, 3}, {2, 56}, {8, 59}, {236, 57}, {233, 4}}, "stone")},
         Vec2{119.5, 31}},
        {"brick",
         {poly({{10, 0}, {3, 8}, {4, 58}, {80, 60}, {83, 50}, {80, 2}}, "stone")},
         Vec2{43.50000035, 31}},
        {"empty", {poly({{0, 0}, {0, 50}, {200, 50}, {200, 0}})}, Vec2{100, 25}},
        {"stick2", {poly(box(0, -0.5, 147, 18))}, Vec2{73.5, 9}},
        {"speed", {poly({{50, 0}, {0, 0}, {0, 50}, {50, 50}})}, std::nullopt},
        {"oneway", {poly({{200, 0}, {0, 0}, {0, 50}, {200, 50}})}, Vec2{100, 25}},
        {"chain", {poly(box(2, 1, 33, 98), "metal")}, Vec2{18, 8.81999999999999}},
        {"metal_ball", {circle(35, {35.5392795708237, 49.3302278176758}, "metal")}, Vec2{36, 7.83}},
        {"rope", {poly(box(7, 3, 22, 48))}, std::nullopt},
        {"railway", {poly(box(0, 1, 122, 25))}, Vec2{61, 12.5}},
        {"balloonred",
         {circle(51.0098029794274, {50.738477614089, 52.3679071554833}, "ball")},
         Vec2{51, 58}},
        {"balloonblue", {circle(50, {50.738477614089, 53.3580061747332}, "ball")}, Vec2{51, 58}},
        {"chain_black",
         {poly({{14, 1}, {3, 8}, {0, 25}, {4, 46}, {24, 50}, {28, 30}, {25, 6}}, "metal")},
         Vec2{14.5, 4.5}},
        {"bus_mask",
         {poly({{685, 316}, {93, 331}, {91, 375}, {688, 374}}, "metal"),
          poly({{502, 3}, {204, 9}, {115, 123}, {82, 379}, {691, 377}, {694, 270}}, "carmat")},
         Vec2{359, 206}},
        {"stoneball", {circle(79, {79.7293251885008, 79.5187951365122}, "stone")}, Vec2{80, 80}},
        {"coal_cart",
         {poly({{-2, -1}, {20, 87}, {149, -1}}), poly({{149, -1}, {20, 87}, {127, 87}})},
         std::nullopt},
        {"green_block", {poly(box(0, -1, 200, 38))}, std::nullopt},
        {"lava", {poly({{0, 0}, {0, 50}, {100, 50}, {100, 0}})}, std::nullopt, true},
        {"hill_yellow",
         {poly({{260, 2},
                {200, 18},
                {130, 62},
                {70, 115},
                {70, 133},
                {410, 133},
                {410, 95},
                {340, 30}}),
          poly({{410, 95}, {410, 133}, {455, 133}, {445, 120}, {428, 105}}),
          poly({{445, 120}, {455, 133}, {493, 133}}),
          poly({{70, 115}, {35, 124}, {11, 133}, {70, 133}})},
         Vec2{250, 88}},
        {"sandtower", {poly({{52, 0}, {0, 95}, {104, 95}})}, Vec2{52, 55.5}},
        {"chain_green", {poly(box(3, 0, 31, 98))}, Vec2{18, 8.81999999999999}},
        {"kaulas", {poly({{0, 8}, {0, 18}, {326, 18}, {326, 8}})}, Vec2{326, 13}},
        {"bone", {poly(box(6, 3, 24, 48))}, Vec2{14.5, 4.5}},
        {"skull", {poly(skull, "stone")}, Vec2{31.49999984, 31.99999986}},
        {"brick2", {poly({{8, 1}, {2, 50}, {40, 53}, {75, 48}, {72, 3}}, "stone")}, Vec2{39, 27.5}},
        {"helmet",
         {circle(31, {32.8, 32.6}), circle(31.5753068076939, {32.8, 45.4})},
         Vec2{32.5, 37.5}},
        {"bamboo", {poly(box(2, 3, 224, 29), "wood")}, Vec2{112.5, 16}},
        {"diamond1",
         {poly({{12, 1}, {0, 13}, {20, 40}, {26, 40}, {46, 13}, {34, 1}}, "stone")},
         Vec2{23.5, 20}},
        {"diamond2", {poly(diamond, "stone")}, Vec2{23.5, 20}},
        {"diamond3", {poly(diamond, "stone")}, Vec2{23.5, 20}},
        {"skull_last", {poly(skull)}, Vec2{30.5, 5.58}},
    };
}

}  // namespace

const std::vector<BodyOutline>& BodyOutline::all() {
    // Built once, on the first call, and C++ makes that initialisation thread-safe. Because it
    // does not wait for a global's turn, other static initialisers can call this too. The returned
    // reference and pointers to its entries stay valid until static objects are destroyed at exit,
    // so callers need no copy.
    static const std::vector<BodyOutline> outlines = makeOutlines();
    return outlines;
}

}  // namespace game
