/*
 * Finds how much of a shape lies inside a fluid outline, then turns that into impulses on the
 * immersed body. Polygons are cut edge by edge and measured by cross products, while a circle is
 * handled exactly unless several outline edges cut it. Both routes yield an area and a world
 * centroid, and an area of zero means no overlap. The outline may wind either way, because the
 * sign of its area decides which side counts as inside.
 */
#include "engine/physics/Buoyancy.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/physics/Body.h"
#include "engine/physics/Shape.h"

namespace engine::physics {

namespace {

double signedArea(const std::vector<Vec2>& poly) {
    double twice = 0.0;
    for (std::size_t i = 0; i < poly.size(); ++i)
        twice += poly[i].cross(poly[(i + 1) % poly.size()]);
    return 0.5 * twice;
}

// Twice the area and the weighted vertex sum carry the same winding sign, so the centroid comes
// out right for either winding; only the area needs fabs.
Submerged polygonPart(const std::vector<Vec2>& poly) {
    double twice = 0.0;
    Vec2 sum;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
        const double c = a.cross(b);
        twice += c;
        sum = sum + (a + b) * c;
    }
    // An empty polygon or a sliver ends here, before the division by `twice`.
    if (std::fabs(twice) < 1e-12) return {};
    return {std::fabs(0.5 * twice), sum * (1.0 / (3.0 * twice))};
}

// Inside distance of `p` from the edge a->b of an outline whose signed area has sign `s`.
double insideDistance(Vec2 a, Vec2 b, Vec2 p, double s) {
    const Vec2 e = b - a;
    return s * e.cross(p - a) / e.length();
}

// Cuts the subject by one outline edge at a time, each pass working on what the last one kept.
// This relies on a convex outline.
std::vector<Vec2> clip(std::vector<Vec2> subject, const std::vector<Vec2>& outline) {
    const double s = signedArea(outline) >= 0.0 ? 1.0 : -1.0;
    for (std::size_t i = 0; i < outline.size() && !subject.empty(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        std::vector<Vec2> kept;
        for (std::size_t j = 0; j < subject.size(); ++j) {
            const Vec2 p = subject[j], q = subject[(j + 1) % subject.size()];
            const double dp = insideDistance(a, b, p, s), dq = insideDistance(a, b, q, s);
            if (dp >= 0.0) kept.push_back(p);
            // The edge p->q crosses the line, so the crossing point is added. With dp = 3 and dq =
            // -1 it lies 3/4 of the way to q.
            if ((dp >= 0.0) != (dq >= 0.0)) kept.push_back(p + (q - p) * (dp / (dp - dq)));
        }
        subject = std::move(kept);
    }
    return subject;
}

// The part of a circle on the inner side of a line whose inside distance at the centre is d.
Submerged circleSegment(Vec2 centre, double r, Vec2 inward, double d) {
    // h is the chord's offset from the centre towards the inside. A centre on the line (d = 0)
    // gives h = 0, half the disc, and a centroid 4r/(3*pi) inwards.
    const double h = std::clamp(-d, -r, r);
    const double root = std::sqrt(r * r - h * h);
    const double area = r * r * std::acos(h / r) - h * root;
    if (area <= 0.0) return {};
    const double offset = 2.0 * root * root * root / (3.0 * area);
    return {area, centre + inward * offset};
}

Submerged circlePart(const Shape& circle, const std::vector<Vec2>& outline) {
    const Vec2 c = circle.body()->localPointToWorld(circle.centre());
    const double r = circle.radius();
    const double s = signedArea(outline) >= 0.0 ? 1.0 : -1.0;
    int cuts = 0;
    Vec2 inward;
    double depth = 0.0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        const double d = insideDistance(a, b, c, s);
        // Wholly beyond one edge means outside the convex outline, whatever the other edges say.
        if (d <= -r) return {};
        if (d >= r) continue;
        ++cuts;
        const Vec2 e = (b - a) * (1.0 / (b - a).length());
        inward = Vec2{-e.y, e.x} * s;
        depth = d;
    }
    if (cuts == 0) return {std::numbers::pi * r * r, c};
    if (cuts == 1) return circleSegment(c, r, inward, depth);
    return polygonPart(clip(circle.worldOutline(), outline));
}

}  // namespace

Submerged submergedPart(const Shape& shape, const std::vector<Vec2>& fluidOutline) {
    if (shape.kind() == ShapeKind::Circle) return circlePart(shape, fluidOutline);
    return polygonPart(clip(shape.worldOutline(), fluidOutline));
}

void applyFluid(const Shape& fluid, const Shape& immersed, Vec2 gravity, double dt) {
    Body* body = immersed.body();
    if (!body->isDynamic()) return;
    const Submerged part = submergedPart(immersed, fluid.worldOutline());
    if (part.area <= 0.0) return;
    const FluidProperties& props = fluid.fluidProperties();
    const Body* fluidBody = fluid.body();

    // Drag reads the motion before this step's buoyancy, so that it never eats the lift.
    const Vec2 arm = part.centroid - body->localPointToWorld(body->localCentreOfMass());
    const Vec2 pointVelocity = body->velocity() + Vec2{-arm.y, arm.x} * body->angularVelocity();
    const Vec2 fluidVelocity = fluidBody->isStatic() ? Vec2{} : fluidBody->velocity();
    const double fluidSpin = fluidBody->isStatic() ? 0.0 : fluidBody->angularVelocity();
    // Rounding in the clip could push the ratio slightly above 1.
    const double fraction = std::min(1.0, part.area / immersed.area());
    // Exponential decay stays within 0 to 1 for non-negative viscosity, so drag can't reverse the
    // relative motion however long dt is. Viscosity 2, half submerged, dt 0.1 keeps exp(-0.1),
    // about 0.905.
    const double keep = std::exp(-props.viscosity * fraction * dt);
    const double spin = fluidSpin + (body->angularVelocity() - fluidSpin) * keep;

    const double displaced = props.density * part.area / 1000.0;
    const Vec2 lift = gravity * (-displaced * dt);
    const Vec2 drag = (fluidVelocity - pointVelocity) * ((1.0 - keep) * body->mass());
    // The spin is set before the impulse, since setting it afterwards would overwrite the turn
    // that the off-centre impulse adds.
    body->setAngularVelocity(spin);
    body->applyImpulse(lift + drag, part.centroid);
}

}  // namespace engine::physics
