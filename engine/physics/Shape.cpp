/*
 * Keeps a shape as an unscaled base plus a running product of scale factors, and derives from
 * these the current vertices or radius, the area, the centroid and the Chipmunk geometry. Scaling
 * and translating alter only the factors or the base and then call rebuildGeometry(), which also
 * notifies the owning body. The factories validate their input before the constructor runs, and
 * the Chipmunk handle lives exactly as long as its Shape.
 */
#include "engine/physics/Shape.h"

#include <chipmunk/chipmunk.h>
#include <chipmunk/chipmunk_unsafe.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/physics/Body.h"
#include "engine/physics/detail/ChipmunkTypes.h"

namespace engine::physics {

namespace {

constexpr int kCircleOutlineSides = 32;

// Chipmunk's quickhull reads the slot just past the points it reduces when the last
// partition comes out empty, so the buffer carries one spare slot it may read but
// never keeps.
std::vector<cpVect> convexHull(const std::vector<Vec2>& points) {
    std::vector<cpVect> hull;
    hull.reserve(points.size() + 1);
    for (Vec2 p : points) hull.push_back(toCp(p));
    // Counted before the spare slot is added, so the filler (0, 0) never takes part in the hull.
    const int pointCount = static_cast<int>(hull.size());
    hull.push_back(cpvzero);
    // Chipmunk allows the input and result arrays to be the same. A square with one interior point
    // goes in as five points and comes back as four; the resize then drops the leftovers and the
    // spare slot.
    const int count = cpConvexHull(pointCount, hull.data(), hull.data(), nullptr, 0.0);
    hull.resize(static_cast<std::size_t>(count));
    return hull;
}

std::vector<Vec2> checkedHull(const std::vector<Vec2>& vertices) {
    for (Vec2 v : vertices)
        if (!v.finite()) throw std::invalid_argument("polygon vertex is not finite");
    std::vector<cpVect> hull = convexHull(vertices);
    // Tests the reduced hull, not the input, so duplicates do not count towards the three
    // vertices. The area is signed by winding, hence fabs.
    if (hull.size() < 3 ||
        std::fabs(cpAreaForPoly(static_cast<int>(hull.size()), hull.data(), 0.0)) <= 0.0)
        throw std::invalid_argument("polygon needs three vertices enclosing an area");
    std::vector<Vec2> result;
    for (cpVect v : hull) result.push_back(fromCp(v));
    return result;
}

// Zero could never be undone by a later factor, and translate() divides by the product. Negative
// factors pass and mirror the shape.
void checkFactor(double f) {
    if (!std::isfinite(f) || f == 0.0)
        throw std::invalid_argument("scale factor must be finite and non-zero");
}

}  // namespace

Shape::Shape(ShapeKind kind, std::vector<Vec2> baseVertices, double baseRadius, Vec2 baseCentre,
             const Material& material)
    : kind_(kind),
      baseVertices_(std::move(baseVertices)),
      baseRadius_(baseRadius),
      baseCentre_(baseCentre),
      material_(material) {
    if (kind_ == ShapeKind::Polygon) {
        // The raw constructor takes the vertices as they are and expects a convex,
        // counter-clockwise list, so the hull has to be made first.
        std::vector<cpVect> verts = convexHull(baseVertices_);
        handle_ = cpPolyShapeNewRaw(nullptr, static_cast<int>(verts.size()), verts.data(), 0.0);
    } else {
        handle_ = cpCircleShapeNew(nullptr, baseRadius_, toCp(baseCentre_));
    }
    cpShapeSetUserData(handle_, this);
    rebuildGeometry();
}

Shape::~Shape() { cpShapeFree(handle_); }

std::shared_ptr<Shape> Shape::polygon(const std::vector<Vec2>& vertices, const Material& material) {
    return std::shared_ptr<Shape>(
        new Shape(ShapeKind::Polygon, checkedHull(vertices), 0.0, {}, material));
}

std::shared_ptr<Shape> Shape::rect(double x, double y, double width, double height,
                                   const Material& material) {
    return polygon({{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}}, material);
}

std::shared_ptr<Shape> Shape::circle(double radius, Vec2 centre, const Material& material) {
    if (!std::isfinite(radius) || radius <= 0.0 || !centre.finite())
        throw std::invalid_argument("circle needs a positive finite radius");
    return std::shared_ptr<Shape>(new Shape(ShapeKind::Circle, {}, radius, centre, material));
}

std::shared_ptr<Shape> Shape::copy() const {
    std::shared_ptr<Shape> twin(
        new Shape(kind_, baseVertices_, baseRadius_, baseCentre_, material_));
    twin->sx_ = sx_;
    twin->sy_ = sy_;
    twin->filter_ = filter_;
    twin->fluidProperties_ = fluidProperties_;
    twin->fluid_ = fluid_;
    twin->sensor_ = sensor_;
    twin->cbTypes_ = cbTypes_;
    // The constructor derived the geometry at scale 1, so it must be derived again now that the
    // factors are copied. body_ stays null, which leaves the twin without a collision group.
    twin->rebuildGeometry();
    cpShapeSetSensor(twin->handle_, sensor_ || fluid_);
    twin->applyFilter();
    return twin;
}

double Shape::inertia() const {
    if (kind_ == ShapeKind::Circle) return cpMomentForCircle(mass(), 0.0, radius_, cpvzero);
    std::vector<cpVect> verts;
    for (Vec2 v : vertices_) verts.push_back(toCp(v));
    // Shifting by minus the centroid makes the moment relate to the centroid instead of the body's
    // origin. A 20 by 10 rectangle at (0, 0) with density 1 has mass 0.2 and gives 0.2 * (400 +
    // 100) / 12, about 8.33, wherever it is placed.
    return cpMomentForPoly(mass(), static_cast<int>(verts.size()), verts.data(), toCp(-centroid_),
                           0.0);
}

void Shape::scale(double sx, double sy) {
    // Both factors are checked before either is applied, so a throw leaves the shape unchanged.
    checkFactor(sx);
    checkFactor(sy);
    sx_ *= sx;
    sy_ *= sy;
    rebuildGeometry();
}

void Shape::translate(Vec2 offset) {
    if (!offset.finite()) throw std::invalid_argument("offset is not finite");
    // The offset is in current units but the base is unscaled: at sx_ = 2 an offset of 10 is
    // stored as 5, and the rebuild doubles it back to 10.
    const Vec2 base{offset.x / sx_, offset.y / sy_};
    for (Vec2& v : baseVertices_) v = v + base;
    baseCentre_ = baseCentre_ + base;
    rebuildGeometry();
}

void Shape::rebuildGeometry() {
    if (kind_ == ShapeKind::Polygon) {
        std::vector<Vec2> scaled;
        for (Vec2 v : baseVertices_) scaled.push_back({v.x * sx_, v.y * sy_});
        // The hull is taken again because a single negative factor reverses the winding, which the
        // raw setter below would not correct.
        std::vector<cpVect> hull = convexHull(scaled);
        vertices_.clear();
        for (cpVect v : hull) vertices_.push_back(fromCp(v));
        const int count = static_cast<int>(hull.size());
        cpPolyShapeSetVertsRaw(handle_, count, hull.data());
        area_ = std::fabs(cpAreaForPoly(count, hull.data(), 0.0));
        centroid_ = fromCp(cpCentroidForPoly(count, hull.data()));
    } else {
        // Factors 4 and 1 turn radius 10 into 20, whose area equals that of a 40 by 10 ellipse.
        radius_ = baseRadius_ * std::sqrt(std::fabs(sx_ * sy_));
        centre_ = {baseCentre_.x * sx_, baseCentre_.y * sy_};
        cpCircleShapeSetRadius(handle_, radius_);
        cpCircleShapeSetOffset(handle_, toCp(centre_));
        area_ = std::numbers::pi * radius_ * radius_;
        centroid_ = centre_;
    }
    // Comes last so that the body sees the new area and centroid.
    if (body_) body_->shapeChanged();
}

void Shape::setMaterial(const Material& material) {
    material_ = material;
    if (body_) body_->shapeChanged();
}

void Shape::setFilter(const InteractionFilter& filter) {
    filter_ = filter;
    applyFilter();
}

void Shape::setFluidEnabled(bool fluid) {
    fluid_ = fluid;
    // Chipmunk has one sensor flag for both settings, so switching one off must not clear it while
    // the other is on.
    cpShapeSetSensor(handle_, sensor_ || fluid_);
}

void Shape::setSensorEnabled(bool sensor) {
    sensor_ = sensor;
    cpShapeSetSensor(handle_, sensor_ || fluid_);
}

void Shape::applyFilter() {
    // The group comes from the body, so the filter has to be reapplied whenever the owner changes;
    // 0 means no group to Chipmunk.
    const cpGroup group = body_ ? body_->groupTag() : 0;
    cpShapeSetFilter(handle_, cpShapeFilterNew(group, filter_.categories, filter_.mask));
}

void Shape::attachTo(Body* body) {
    body_ = body;
    // Chipmunk refuses to change the body of a shape that is in a space, so this must run while
    // the shape is outside one.
    cpShapeSetBody(handle_, body ? body->handle() : nullptr);
    applyFilter();
}

Vec2 Shape::toWorld(Vec2 local) const { return body_ ? body_->localPointToWorld(local) : local; }

std::vector<Vec2> Shape::worldOutline() const {
    std::vector<Vec2> outline;
    if (kind_ == ShapeKind::Polygon) {
        for (Vec2 v : vertices_) outline.push_back(toWorld(v));
        return outline;
    }
    const Vec2 c = toWorld(centre_);
    for (int i = 0; i < kCircleOutlineSides; ++i) {
        const double a = 2.0 * std::numbers::pi * i / kCircleOutlineSides;
        outline.push_back({c.x + radius_ * std::cos(a), c.y + radius_ * std::sin(a)});
    }
    return outline;
}

Aabb Shape::bounds() const {
    if (kind_ == ShapeKind::Circle) {
        const Vec2 c = toWorld(centre_);
        return {c.x - radius_, c.y - radius_, 2.0 * radius_, 2.0 * radius_};
    }
    // Starting from a real vertex instead of zero keeps a box far from the origin from stretching
    // back to it.
    Vec2 lo = toWorld(vertices_.front()), hi = lo;
    for (Vec2 v : vertices_) {
        const Vec2 w = toWorld(v);
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
    }
    return Aabb::fromCorners(lo, hi);
}

}  // namespace engine::physics
