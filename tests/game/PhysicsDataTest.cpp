/*
 * Checks the library of physics bodies against a table written out by hand. The outlines are
 * compared in picture pixels as BodyOutline holds them, then the bodies that
 * PhysicsData::createBody returns, whose shapes are shifted so that the anchor becomes the origin.
 * The library and its registries of materials, filters, fluids and callback types are static, and
 * the named materials and fluids must be registered before the first body is asked for. That is
 * why the fixture resets everything and runs the setup before each test, while the build test
 * leaves registrations out on purpose.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/physics/Body.h"
#include "game/BodyOutline.h"
#include "game/PhysicsData.h"
#include "game/utils/Setup.h"

using engine::physics::Body;
using engine::physics::FluidProperties;
using engine::physics::InteractionFilter;
using engine::physics::Material;
using engine::physics::ShapeKind;
using engine::physics::Vec2;
using game::BodyOutline;
using game::PhysicsData;

namespace {

class PhysicsDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset comes before the registration, since it would wipe the entries again the other way
        // round.
        PhysicsData::reset();
        game::Setup::setutpPhysics();
    }
    // Leaves no registered entries or built library behind for tests outside this fixture.
    void TearDown() override { PhysicsData::reset(); }
};

// The message of the error `call` raises ("" when it raises none).
template <class F>
std::string errorOf(F call) {
    // Only std::runtime_error is turned into text. Another kind of exception passes through and
    // fails the test, so a wrong error type cannot be mistaken for a wrong message.
    try {
        call();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

// The last argument is added to each failure, because these checks run inside loops over many
// bodies and the line alone would not tell which one failed.
void expectMaterial(const Material& actual, const Material& expected, const std::string& where) {
    EXPECT_DOUBLE_EQ(actual.elasticity, expected.elasticity) << where;
    EXPECT_DOUBLE_EQ(actual.dynamicFriction, expected.dynamicFriction) << where;
    EXPECT_DOUBLE_EQ(actual.staticFriction, expected.staticFriction) << where;
    EXPECT_DOUBLE_EQ(actual.density, expected.density) << where;
    EXPECT_DOUBLE_EQ(actual.rollingFriction, expected.rollingFriction) << where;
}

// The values are repeated here and not read from the registry, so a changed registration shows as
// a difference. Names not listed, "default" among them, give the engine's default material. The
// build test also registers its materials from this function.
Material expectedMaterial(const std::string& name) {
    if (name == "stone") return {0.2, 0.57, 0.74, 12, 0.001};
    if (name == "ice") return Material::ice();
    if (name == "wood") return {0.4, 1, 2, 0.5, 0.005};
    if (name == "wood_h") return {0.4, 1, 2, 6, 0.005};
    if (name == "metal") return Material::steel();
    if (name == "ball") return {10, 0.09, 0.09, 0.2, 0.002};
    if (name == "carmat") return {0.3, 0.03, 0.1, 0.5, 0.0001};
    return Material{};
}

// The y axis points down, so top is the smaller value: stick3 has top 18 and bottom 36.
struct Extent {
    double left, right, top, bottom;
};

struct BodyCase {
    const char* name;
    std::vector<int> vertexCounts;  // 0 for a circle
    // May be shorter than the list of shapes; the last entry then holds for the remaining shapes.
    // The five shapes of hill_green share one "default", while bus_mask has one entry for each of
    // its two shapes.
    std::vector<const char*> materials;
    // The picture point that becomes the body's origin. It is left at its default for coal_cart,
    // whose origin is its centre of mass and is checked separately.
    Vec2 anchor;
    Extent extent;  // of the polygons, in picture pixels; unused for circles only
};

// The library in its order: shapes, materials, anchors (picture points) and polygon extents.
const std::vector<BodyCase> kBodies = {
    {"ground4", {4}, {"default"}, {512, -285}, {0, 1024, -150, 38}},
    {"hill_green", {6, 8, 3, 4, 3}, {"default"}, {410, 144.5}, {17, 808, 2, 217}},
    {"beach", {0}, {"ball"}, {58, 57}, {}},
    {"pillar", {6, 4}, {"wood"}, {36.5, 42.5}, {1, 72, 2, 84}},
    {"stone", {7}, {"stone"}, {63, 53}, {0, 124, 1, 105}},
    {"stick3", {4}, {"wood"}, {147, 27}, {0, 147, 18, 36}},
    {"stump", {3, 4, 4, 5}, {"default"}, {117.5, 70.5}, {58, 182, 19, 123}},
    {"stick4", {4}, {"wood_h"}, {73.5, 27}, {0, 147, 18, 36}},
    {"ice", {5}, {"ice"}, {53.5, 54}, {2, 106, 3, 105}},
    {"water", {4}, {"default"}, {189, 59.5}, {0, 378, 0, 119}},
    {"brick3", {5}, {"stone"}, {119.5, 31}, {2, 236, 3, 59}},
    {"brick", {6}, {"stone"}, {43.50000035, 31}, {3, 83, 0, 60}},
    {"empty", {4}, {"default"}, {100, 25}, {0, 200, 0, 50}},
    {"stick2", {4}, {"default"}, {73.5, 9}, {0, 147, -0.5, 18}},
    {"speed", {4}, {"default"}, {25, 25}, {0, 50, 0, 50}},
    {"oneway", {4}, {"default"}, {100, 25}, {0, 200, 0, 50}},
    {"chain", {4}, {"metal"}, {18, 8.81999999999999}, {2, 33, 1, 98}},
    {"metal_ball", {0}, {"metal"}, {36, 7.83}, {}},
    {"rope", {4}, {"default"}, {14.5, 25.5}, {7, 22, 3, 48}},
    {"railway", {4}, {"default"}, {61, 12.5}, {0, 122, 1, 25}},
    {"balloonred", {0}, {"ball"}, {51, 58}, {}},
    {"balloonblue", {0}, {"ball"}, {51, 58}, {}},
    {"chain_black", {7}, {"metal"}, {14.5, 4.5}, {0, 28, 1, 50}},
    {"bus_mask", {4, 6}, {"metal", "carmat"}, {359, 206}, {82, 694, 3, 379}},
    {"stoneball", {0}, {"stone"}, {80, 80}, {}},
    {"coal_cart", {3, 3}, {"default"}, {}, {-2, 149, -1, 87}},
    {"green_block", {4}, {"default"}, {100, 18.5}, {0, 200, -1, 38}},
    {"lava", {4}, {"default"}, {50, 25}, {0, 100, 0, 50}},
    {"hill_yellow", {8, 5, 3, 4}, {"default"}, {250, 88}, {11, 493, 2, 133}},
    {"sandtower", {3}, {"default"}, {52, 55.5}, {0, 104, 0, 95}},
    {"chain_green", {4}, {"default"}, {18, 8.81999999999999}, {3, 31, 0, 98}},
    {"kaulas", {4}, {"default"}, {326, 13}, {0, 326, 8, 18}},
    {"bone", {4}, {"default"}, {14.5, 4.5}, {6, 24, 3, 48}},
    {"skull", {7}, {"stone"}, {31.49999984, 31.99999986}, {2, 59, 0, 64}},
    {"brick2", {5}, {"stone"}, {39, 27.5}, {2, 75, 1, 53}},
    {"helmet", {0, 0}, {"default"}, {32.5, 37.5}, {}},
    {"bamboo", {4}, {"wood"}, {112.5, 16}, {2, 224, 3, 29}},
    {"diamond1", {6}, {"stone"}, {23.5, 20}, {0, 46, 1, 40}},
    {"diamond2", {6}, {"stone"}, {23.5, 20}, {2, 46, 1, 40}},
    {"diamond3", {6}, {"stone"}, {23.5, 20}, {2, 46, 1, 40}},
    {"skull_last", {7}, {"default"}, {30.5, 5.58}, {2, 59, 0, 64}},
};

// With y down, every turn of a convex polygon that runs counter-clockwise on screen is negative.
bool convexCounterClockwiseOnScreen(const std::vector<Vec2>& v) {
    for (std::size_t i = 0; i < v.size(); ++i) {
        // The indices wrap round, so the corners at the last and first vertex are tested as well.
        // For the corner (25,-25), (-25,-25), (-25,25) the edges are (-50,0) and (0,50), and their
        // cross product is -2500, which passes.
        const Vec2 a = v[i], b = v[(i + 1) % v.size()], c = v[(i + 2) % v.size()];
        // Zero is refused too, so three vertices in a line or a repeated vertex fail just like a
        // turn the wrong way.
        if ((b - a).cross(c - b) >= 0) return false;
    }
    return true;
}

// The area-weighted centre of a body's shapes.
Vec2 centreOfShapes(const Body& body) {
    Vec2 sum;
    double area = 0;
    for (const auto& shape : body.shapes()) {
        // Each shape's centre counts in proportion to its area, and the sum is divided by the
        // total area at the end. The body needs at least one shape with an area, or that division
        // has no meaning.
        sum = sum + shape->localCentroid() * shape->area();
        area += shape->area();
    }
    return sum * (1 / area);
}

// Orders the points by x and then by y, so two outlines can be compared without regard to the
// vertex each starts from or the direction it runs in.
std::vector<std::pair<double, double>> sorted(const std::vector<Vec2>& points) {
    std::vector<std::pair<double, double>> out;
    for (Vec2 p : points) out.emplace_back(p.x, p.y);
    std::sort(out.begin(), out.end());
    return out;
}

void expectVerticesNear(const std::vector<Vec2>& actual, const std::vector<Vec2>& expected,
                        const std::string& where) {
    auto a = sorted(actual), e = sorted(expected);
    // The sizes must match before the loop, which indexes both lists by the same number. A fatal
    // failure here leaves only this helper; the calling test goes on.
    ASSERT_EQ(a.size(), e.size()) << where;
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_NEAR(a[i].first, e[i].first, 1e-9) << where;
        EXPECT_NEAR(a[i].second, e[i].second, 1e-9) << where;
    }
}

}  // namespace

TEST_F(PhysicsDataTest, OutlinesAreConvexCounterClockwiseAndWithinTheirExtents) {
    const auto& outlines = BodyOutline::all();
    // Fatal, because the loop below uses one index for both the outlines and the table.
    ASSERT_EQ(outlines.size(), kBodies.size());
    int polygons = 0, circles = 0;
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        const BodyOutline& outline = outlines[i];
        const BodyCase& expected = kBodies[i];
        // The order is part of the check: the same index must name the same body in both lists,
        // otherwise all the comparisons after it would be between different bodies.
        ASSERT_EQ(outline.name, expected.name);
        ASSERT_EQ(outline.shapes.size(), expected.vertexCounts.size()) << expected.name;
        // Starts inside out, with left above right and top above bottom, so the first vertex
        // replaces all four values.
        Extent seen{1e9, -1e9, 1e9, -1e9};
        for (std::size_t s = 0; s < outline.shapes.size(); ++s) {
            const auto& vertices = outline.shapes[s].vertices;
            EXPECT_EQ(int(vertices.size()), expected.vertexCounts[s]) << expected.name << " " << s;
            // An outline without vertices stands for a circle. It adds nothing to the extent, so a
            // body of circles only leaves the inside-out start values in place.
            if (vertices.empty()) {
                ++circles;
                continue;
            }
            ++polygons;
            // Eight vertices is the most that a polygon of the library may have.
            EXPECT_LE(vertices.size(), 8u) << expected.name;
            EXPECT_TRUE(convexCounterClockwiseOnScreen(vertices)) << expected.name << " " << s;
            for (Vec2 v : vertices) {
                seen = {std::min(seen.left, v.x), std::max(seen.right, v.x),
                        std::min(seen.top, v.y), std::max(seen.bottom, v.y)};
            }
        }
        if (seen.left > seen.right) continue;  // circles only
        // Compared exactly: min and max only pick one of the stored coordinates, so no rounding
        // can creep in.
        EXPECT_EQ(seen.left, expected.extent.left) << expected.name;
        EXPECT_EQ(seen.right, expected.extent.right) << expected.name;
        EXPECT_EQ(seen.top, expected.extent.top) << expected.name;
        EXPECT_EQ(seen.bottom, expected.extent.bottom) << expected.name;
    }
    // The totals over the whole library. The seven circles come from six bodies, as helmet has
    // two.
    EXPECT_EQ(polygons, 48);
    EXPECT_EQ(circles, 7);
}

TEST_F(PhysicsDataTest, CopiesCarryShapesInOrderWithMaterialsFluidsAndAnchors) {
    for (const BodyCase& expected : kBodies) {
        SCOPED_TRACE(expected.name);
        // The copy is taken as it comes, before anything places it, so it must be dynamic, at rest
        // at the origin and without callback types.
        std::shared_ptr<Body> body = PhysicsData::createBody(expected.name);
        EXPECT_TRUE(body->isDynamic());
        EXPECT_EQ(body->position(), (Vec2{0, 0}));
        EXPECT_EQ(body->rotation(), 0.0);
        EXPECT_EQ(body->velocity(), (Vec2{0, 0}));
        EXPECT_TRUE(body->cbTypes().empty());
        // Fatal, since the shape index below is also used on the table's vertex counts.
        ASSERT_EQ(body->shapes().size(), expected.vertexCounts.size());

        // The names are C strings, so one side is made a std::string; a plain == would compare
        // pointers and not text.
        const bool fluid =
            expected.name == std::string("water") || expected.name == std::string("lava");
        // Bodies other than water and lava must carry the engine's default fluid values, with
        // fluid switched off on their shapes.
        const FluidProperties fprops = fluid ? FluidProperties{10, 10} : FluidProperties{};
        for (std::size_t s = 0; s < body->shapes().size(); ++s) {
            const auto& shape = *body->shapes()[s];
            const int count = expected.vertexCounts[s];
            EXPECT_EQ(shape.kind(), count ? ShapeKind::Polygon : ShapeKind::Circle);
            EXPECT_EQ(int(shape.vertices().size()), count);
            // Past the end of the list the index stays at the last material. For bus_mask shape 0
            // gives "metal" and shape 1 "carmat"; for helmet both shapes give "default".
            const char* material = expected.materials[std::min(s, expected.materials.size() - 1)];
            expectMaterial(shape.material(), expectedMaterial(material), material);
            EXPECT_EQ(shape.fluidEnabled(), fluid);
            EXPECT_EQ(shape.fluidProperties().density, fprops.density);
            EXPECT_EQ(shape.fluidProperties().viscosity, fprops.viscosity);
            EXPECT_EQ(shape.filter().categories, InteractionFilter{}.categories);
            EXPECT_EQ(shape.filter().mask, InteractionFilter{}.mask);
            EXPECT_FALSE(shape.sensorEnabled());
            EXPECT_TRUE(shape.cbTypes().empty());
        }

        // The first count is enough to tell, because no body in the table mixes circles with
        // polygons. The circles' centres and radii have a test of their own.
        if (expected.vertexCounts[0] == 0) continue;
        // The polygons' extent seen from the anchor: the anchor is the body's origin.
        Extent seen{1e9, -1e9, 1e9, -1e9};
        for (const auto& shape : body->shapes()) {
            for (Vec2 v : shape->vertices())
                seen = {std::min(seen.left, v.x), std::max(seen.right, v.x),
                        std::min(seen.top, v.y), std::max(seen.bottom, v.y)};
        }
        // Its table anchor is not a real point, so instead of the extent the area-weighted centre
        // of its two triangles must lie at the origin.
        if (expected.name == std::string("coal_cart")) {
            const Vec2 centre = centreOfShapes(*body);  // anchored at its centre of mass
            EXPECT_NEAR(centre.x, 0, 1e-9);
            EXPECT_NEAR(centre.y, 0, 1e-9);
            continue;
        }
        // For stick3 the extent 0 to 147 by 18 to 36 and the anchor (147, 27) give -147 to 0
        // across and -9 to 9 down. A small tolerance is needed here, because the shift is a
        // subtraction of floating-point numbers.
        EXPECT_NEAR(seen.left, expected.extent.left - expected.anchor.x, 1e-9);
        EXPECT_NEAR(seen.right, expected.extent.right - expected.anchor.x, 1e-9);
        EXPECT_NEAR(seen.top, expected.extent.top - expected.anchor.y, 1e-9);
        EXPECT_NEAR(seen.bottom, expected.extent.bottom - expected.anchor.y, 1e-9);
    }
}

// The extents alone would miss a wrong vertex inside the box, so some bodies are compared point by
// point. In ground4 the anchor y is -285, so the picture's y of 38 becomes 38 + 285 = 323 and its
// -150 becomes 135.
TEST_F(PhysicsDataTest, GivenOutlinesAfterTheAnchorShift) {
    struct Case {
        const char* name;
        std::vector<std::vector<Vec2>> shapes;
    };
    const Case cases[] = {
        {"ground4", {{{-512, 323}, {511, 322.5}, {512, 135}, {-512, 135}}}},
        {"bus_mask",
         {{{326, 110}, {-266, 125}, {-268, 169}, {329, 168}},
          {{143, -203}, {-155, -197}, {-244, -83}, {-277, 173}, {332, 171}, {335, 64}}}},
        {"water", {{{-189, -59.5}, {-189, 59.5}, {189, 59.5}, {189, -58.5}}}},
        {"lava", {{{-50, -25}, {-50, 25}, {50, 25}, {50, -25}}}},
        {"speed", {{{25, -25}, {-25, -25}, {-25, 25}, {25, 25}}}},
        {"stick3", {{{-147, -9}, {-147, 9}, {0, 9}, {0, -9}}}},
        {"kaulas", {{{-326, -5}, {-326, 5}, {0, 5}, {0, -5}}}},
    };
    for (const Case& c : cases) {
        auto body = PhysicsData::createBody(c.name);
        ASSERT_EQ(body->shapes().size(), c.shapes.size()) << c.name;
        for (std::size_t s = 0; s < c.shapes.size(); ++s)
            expectVerticesNear(body->shapes()[s]->vertices(), c.shapes[s], c.name);
    }
}

TEST_F(PhysicsDataTest, CirclesAreMovedByTheirAnchors) {
    struct Case {
        const char* name;
        // The shape's place within its body; only helmet needs an index other than 0.
        std::size_t index;
        double radius;
        Vec2 centre;  // after the anchor shift
    };
    // Each centre is written as picture point minus anchor. The anchor of metal_ball is near its
    // top edge, at y 7.83, so its centre lies about 41.5 below the origin.
    const Case cases[] = {
        {"beach", 0, 57.0087712549569, {56.9848917400893 - 58, 57.5341393829388 - 57}},
        {"metal_ball", 0, 35, {35.5392795708237 - 36, 49.3302278176758 - 7.83}},
        {"balloonred", 0, 51.0098029794274, {50.738477614089 - 51, 52.3679071554833 - 58}},
        {"balloonblue", 0, 50, {50.738477614089 - 51, 53.3580061747332 - 58}},
        {"stoneball", 0, 79, {79.7293251885008 - 80, 79.5187951365122 - 80}},
        {"helmet", 0, 31, {32.8 - 32.5, 32.6 - 37.5}},
        {"helmet", 1, 31.5753068076939, {32.8 - 32.5, 45.4 - 37.5}},
    };
    for (const Case& c : cases) {
        auto body = PhysicsData::createBody(c.name);
        // The checked access throws if the shape is missing, where a plain index would read past
        // the end.
        const auto& shape = *body->shapes().at(c.index);
        EXPECT_NEAR(shape.radius(), c.radius, 1e-9) << c.name;
        EXPECT_NEAR(shape.centre().x, c.centre.x, 1e-9) << c.name;
        EXPECT_NEAR(shape.centre().y, c.centre.y, 1e-9) << c.name;
    }
}

TEST_F(PhysicsDataTest, CopiesAreIndependentOfThePrototypeAndOfEachOther) {
    auto first = PhysicsData::createBody("stick3");
    // Made before the first copy is changed, so it would show any state that the two copies share.
    auto second = PhysicsData::createBody("stick3");
    // Changes the first copy in shape, type, placement, callback types and user data, so that each
    // kind of state could show up in another copy if it were shared.
    first->shapes()[0]->scale(2, 2);
    first->shapes()[0]->setSensorEnabled(true);
    first->setType(engine::physics::BodyType::Static);
    first->setPosition({100, 50});
    first->setRotation(1);
    first->cbTypes().add(engine::physics::CbType::make());
    first->userData().set("sprite", 1);
    // Doubling both sides makes the area four times as large: 147 by 18 is 2646, and the scaled
    // shape has 10584. This proves the change took hold before the other copies are looked at.
    EXPECT_NEAR(first->shapes()[0]->area(), 4 * 147 * 18, 1e-6);

    // The second copy shows whether copies share state with each other, and the one made only now
    // shows whether the changes reached the prototype.
    for (const auto& copy : {second, PhysicsData::createBody("stick3")}) {
        EXPECT_NEAR(copy->shapes()[0]->area(), 147 * 18, 1e-6);
        EXPECT_FALSE(copy->shapes()[0]->sensorEnabled());
        EXPECT_TRUE(copy->isDynamic());
        EXPECT_EQ(copy->position(), (Vec2{0, 0}));
        EXPECT_EQ(copy->rotation(), 0.0);
        EXPECT_TRUE(copy->cbTypes().empty());
        EXPECT_FALSE(copy->userData().has("sprite"));
    }
}

// Setting the position puts the anchor, not the middle of the picture, on the given point. The
// stick then spans x 153 to 300 and y 191 to 209.
TEST_F(PhysicsDataTest, APlacedCopyHasItsAnchorAtThePoint) {
    auto stick = PhysicsData::createBody("stick3");
    stick->setPosition({300, 200});
    auto stickBox = stick->bounds();
    EXPECT_NEAR(stickBox.right(), 300, 1e-9);  // the pin is the right end
    EXPECT_NEAR(stickBox.y + stickBox.height / 2, 200, 1e-9);

    // The anchor of water is the middle of its box, 189 by 59.5 from the edges. At (-40, 700) the
    // box runs from -229 to 149 and from 640.5 to 759.5, so its centre is the given point.
    auto water = PhysicsData::createBody("water");
    water->setPosition({-40, 700});
    auto waterBox = water->bounds();
    EXPECT_NEAR(waterBox.x + waterBox.width / 2, -40, 1e-9);
    EXPECT_NEAR(waterBox.y + waterBox.height / 2, 700, 1e-9);
}

TEST_F(PhysicsDataTest, AnUnknownBodyRaisesItsErrorAndTheLibraryStaysUsable) {
    EXPECT_EQ(errorOf([] { PhysicsData::createBody("truck"); }),
              "Error: Body with name 'truck' does not exist");
    EXPECT_EQ(errorOf([] { PhysicsData::createBody(""); }),
              "Error: Body with name '' does not exist");
    // The last and the first body of the table are still found after the two failed lookups.
    EXPECT_EQ(PhysicsData::createBody("skull_last")->shapes().size(), 1u);
    EXPECT_EQ(PhysicsData::createBody("ground4")->shapes().size(), 1u);
}

TEST_F(PhysicsDataTest, RegistryLookupsAndTheirErrors) {
    // Each registry names its own kind in the message, so a failed lookup tells which sort of
    // entry is absent.
    EXPECT_EQ(errorOf([] { PhysicsData::getMaterial("rubber"); }),
              "Error: Material with name 'rubber' has not been registered");
    EXPECT_EQ(errorOf([] { PhysicsData::getFilter("car"); }),
              "Error: InteractionFilter with name 'car' has not been registered");
    EXPECT_EQ(errorOf([] { PhysicsData::getFluidProperties("oil"); }),
              "Error: FluidProperties with name 'oil' has not been registered");
    EXPECT_EQ(errorOf([] { PhysicsData::getCbType("CAR_HIT"); }),
              "Error: CbType with name 'CAR_HIT' has not been registered");

    // "default" is always a fresh engine default, whatever was stored under it.
    PhysicsData::registerMaterial("default", {0.9, 0.1, 0.2, 30, 0.3});
    PhysicsData::registerFilter("default", {1, 2});
    PhysicsData::registerFluidProperties("default", {50, 60});
    expectMaterial(PhysicsData::getMaterial("default"), Material{}, "default");
    EXPECT_EQ(PhysicsData::getFilter("default").mask, InteractionFilter{}.mask);
    EXPECT_EQ(PhysicsData::getFluidProperties("default").density, FluidProperties{}.density);
    // The name "null" needs no registration and gives the empty callback type, whereas an unknown
    // name raises an error.
    EXPECT_TRUE(PhysicsData::getCbType("null").isNone());

    // Storing under a present name replaces the entry.
    const auto hit = engine::physics::CbType::make();
    // Two different types go in under one name; getting back the second shows that the entry was
    // replaced and not kept.
    PhysicsData::registerCbType("CAR_HIT", engine::physics::CbType::make());
    PhysicsData::registerCbType("CAR_HIT", hit);
    EXPECT_EQ(PhysicsData::getCbType("CAR_HIT"), hit);
    PhysicsData::registerMaterial("stone", {0, 1, 1, 1, 0});
    // The fixture's setup registered stone with density 12, so a 1 can only come from the new
    // entry.
    EXPECT_EQ(PhysicsData::getMaterial("stone").density, 1);
    EXPECT_EQ(PhysicsData::getFluidProperties("water").viscosity, 10);
}

// Uses no fixture, since the setup would register everything beforehand. Each round starts from a
// reset library and registers only part of what the build needs.
TEST(PhysicsDataBuild, AMissingRegistrationEndsTheBuildAndALaterBuildSucceeds) {
    struct Case {
        bool fluid, materials;
        const char* error;
    };
    // A missing material is reported for "ball", which beach, the third body of the table, is the
    // first to need by name. With the materials present the build gets further and stops at the
    // fluid of water.
    const Case cases[] = {
        {false, false, "Error: Material with name 'ball' has not been registered"},
        {true, false, "Error: Material with name 'ball' has not been registered"},
        {false, true, "Error: FluidProperties with name 'water' has not been registered"},
    };
    for (const Case& c : cases) {
        PhysicsData::reset();
        if (c.fluid) PhysicsData::registerFluidProperties("water", {10, 10});
        if (c.materials) {
            // The "default" material is left out, because its lookup gives the engine's default
            // without a registration.
            for (const char* name : {"stone", "ice", "wood", "wood_h", "metal", "ball", "carmat"})
                PhysicsData::registerMaterial(name, expectedMaterial(name));
        }
        // The body asked for uses only the default material, yet the error is about another body's
        // entry: the first request builds the whole library, and one gap stops it.
        EXPECT_EQ(errorOf([] { PhysicsData::createBody("ground4"); }), c.error);
        // Registers the full set after the failure, without another reset, so a half-finished
        // build must not block the next attempt.
        game::Setup::setutpPhysics();
        EXPECT_EQ(PhysicsData::createBody("ground4")->shapes().size(), 1u);
        // The last body of the table shows that the second build ran to the end and did not stop
        // where the first one had.
        EXPECT_EQ(PhysicsData::createBody("skull_last")->shapes().size(), 1u);
    }
    // There is no TearDown here, so the static library is cleared by hand for the tests that
    // follow.
    PhysicsData::reset();
}
