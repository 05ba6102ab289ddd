/*
 * Turns named outlines into prototype bodies and hands out copies of them. Registrations go into
 * one shared set of maps, which the build reads: the first createBody() makes every prototype, not
 * just the one asked for, so the filters, materials and "water" fluid the outlines use must be
 * registered before it. The finished library is then kept until reset() drops it together with the
 * registrations.
 */
#include "game/PhysicsData.h"

#include <map>
#include <optional>
#include <stdexcept>

#include "game/BodyOutline.h"

namespace game {

namespace {

using engine::physics::Body;
using engine::physics::BodyType;
using engine::physics::CbType;
using engine::physics::FluidProperties;
using engine::physics::InteractionFilter;
using engine::physics::Material;
using engine::physics::Shape;
using engine::physics::Vec2;

// A prototype body and the picture point that was made its origin.
struct BodyPair {
    std::shared_ptr<Body> body;
    Vec2 anchor;
};

struct Registries {
    std::map<std::string, Material> materials;
    std::map<std::string, InteractionFilter> filters;
    std::map<std::string, FluidProperties> fprops;
    std::map<std::string, CbType> types;
    // Empty until the library is built, which tells "not built yet" apart from a built library
    // that lacks a name.
    std::optional<std::map<std::string, BodyPair>> bodies;
};

// Made at the first call, so registrations work even from code that runs before main().
Registries& registries() {
    static Registries state;
    return state;
}

// Returns a copy, so a caller that changes the result leaves the registry as it was. The kind
// serves only the error text.
template <class T>
T lookup(const std::map<std::string, T>& registry, const std::string& name, const char* kind) {
    auto it = registry.find(name);
    if (it == registry.end())
        throw std::runtime_error(std::string("Error: ") + kind + " with name '" + name +
                                 "' has not been registered");
    return it->second;
}

std::shared_ptr<Shape> makeShape(const BodyOutline::Shape& outline, bool fluid) {
    const Material material = PhysicsData::getMaterial(outline.material);
    // An outline without vertices is a circle and uses its radius and centre; otherwise the
    // vertices alone give the shape.
    std::shared_ptr<Shape> shape = outline.vertices.empty()
                                       ? Shape::circle(outline.radius, outline.centre, material)
                                       : Shape::polygon(outline.vertices, material);
    shape->setFilter(PhysicsData::getFilter("default"));
    // Only a fluid outline asks for "water", so a library without fluid bodies builds without that
    // registration.
    shape->setFluidProperties(PhysicsData::getFluidProperties(fluid ? "water" : "default"));
    shape->setFluidEnabled(fluid);
    return shape;
}

// The area-weighted centre of the body's shapes: their centre of mass at one density.
Vec2 centreOfShapes(const Body& body) {
    // Areas 1 at (0, 0) and 3 at (4, 0) give the sum (12, 0) over 4, so (3, 0). The total area
    // must be above zero, as it is divided by.
    Vec2 sum;
    double area = 0.0;
    for (const auto& shape : body.shapes()) {
        sum = sum + shape->localCentroid() * shape->area();
        area += shape->area();
    }
    return sum * (1.0 / area);
}

BodyPair makePrototype(const BodyOutline& outline) {
    std::shared_ptr<Body> body = Body::create(BodyType::Dynamic);
    for (const auto& shape : outline.shapes) body->addShape(makeShape(shape, outline.fluid));
    const Vec2 anchor = outline.anchor ? *outline.anchor : centreOfShapes(*body);
    // Moves the anchor to the body's origin: with anchor (3, 0) a vertex at (5, 1) goes to (2, 1).
    // The anchor is computed before this loop, because moving the shapes would change their
    // centroids.
    for (const auto& shape : body->shapes()) shape->translate(-anchor);
    body->setPosition({0.0, 0.0});
    return {body, anchor};
}

// Builds the whole library before keeping any of it, so that a build ended by a missing
// registration leaves no half library behind and the next request builds it again.
std::map<std::string, BodyPair> buildLibrary() {
    std::map<std::string, BodyPair> bodies;
    // Of two outlines with the same name the later one replaces the earlier.
    for (const BodyOutline& outline : BodyOutline::all())
        bodies[outline.name] = makePrototype(outline);
    return bodies;
}

}  // namespace

std::shared_ptr<Body> PhysicsData::createBody(const std::string& name) {
    auto& bodies = registries().bodies;
    if (!bodies) bodies = buildLibrary();
    auto it = bodies->find(name);
    if (it == bodies->end())
        throw std::runtime_error("Error: Body with name '" + name + "' does not exist");
    // The prototype itself stays here, so moving or changing a handed-out body does not show in
    // the next one.
    return it->second.body->copy();
}

// A second registration under a name replaces the first. Prototypes read their material while
// being built, so a later change reaches new bodies only after reset(), which requires registering
// everything again.
void PhysicsData::registerMaterial(const std::string& name, const Material& material) {
    registries().materials[name] = material;
}

void PhysicsData::registerFluidProperties(const std::string& name,
                                          const FluidProperties& properties) {
    registries().fprops[name] = properties;
}

void PhysicsData::registerFilter(const std::string& name, const InteractionFilter& filter) {
    registries().filters[name] = filter;
}

void PhysicsData::registerCbType(const std::string& name, CbType type) {
    registries().types[name] = type;
}

Material PhysicsData::getMaterial(const std::string& name) {
    if (name == "default") return Material{};
    return lookup(registries().materials, name, "Material");
}

InteractionFilter PhysicsData::getFilter(const std::string& name) {
    if (name == "default") return InteractionFilter{};
    return lookup(registries().filters, name, "InteractionFilter");
}

FluidProperties PhysicsData::getFluidProperties(const std::string& name) {
    if (name == "default") return FluidProperties{};
    return lookup(registries().fprops, name, "FluidProperties");
}

// Here "null" is the built-in name; "default" is looked up like others and throws if unregistered.
CbType PhysicsData::getCbType(const std::string& name) {
    if (name == "null") return CbType{};
    return lookup(registries().types, name, "CbType");
}

void PhysicsData::reset() { registries() = Registries{}; }

}  // namespace game
