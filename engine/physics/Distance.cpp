#include "engine/physics/Distance.h"

#include <algorithm>
#include <limits>

#include "engine/physics/Body.h"
#include "engine/physics/Shape.h"
#include "engine/physics/detail/ChipmunkTypes.h"

namespace engine::physics {

namespace {

// Distance from a world point to a shape's outline, negative inside.
double pointDistance(const Shape& shape, Vec2 point) {
    cpPointQueryInfo info;
    return cpShapePointQuery(shape.handle(), toCp(point), &info);
}

// The gap between two shapes known to be apart: the closest approach of two convex shapes lies
// at a vertex of one of them, or between a circle's centre and the other shape.
double gap(const Shape& a, const Shape& b) {
    if (a.kind() == ShapeKind::Circle)
        return pointDistance(b, a.body()->localPointToWorld(a.centre())) - a.radius();
    if (b.kind() == ShapeKind::Circle) return gap(b, a);
    double best = std::numeric_limits<double>::infinity();
    for (Vec2 v : a.worldOutline()) best = std::min(best, pointDistance(b, v));
    for (Vec2 v : b.worldOutline()) best = std::min(best, pointDistance(a, v));
    return best;
}

}  // namespace

double signedDistance(const Shape& a, const Shape& b) {
    // Chipmunk reports polygon-circle overlaps reliably with the circle first.
    if (b.kind() == ShapeKind::Circle && a.kind() != ShapeKind::Circle) return signedDistance(b, a);
    cpShapeCacheBB(a.handle());
    cpShapeCacheBB(b.handle());
    const cpContactPointSet set = cpShapesCollide(a.handle(), b.handle());
    if (set.count == 0) return gap(a, b);
    double deepest = 0.0;
    for (int i = 0; i < set.count; ++i) deepest = std::min(deepest, set.points[i].distance);
    return deepest;
}

double signedDistance(const Body& a, const Body& b) {
    double best = std::numeric_limits<double>::infinity();
    for (const auto& sa : a.shapes())
        for (const auto& sb : b.shapes()) best = std::min(best, signedDistance(*sa, *sb));
    return best;
}

}  // namespace engine::physics
