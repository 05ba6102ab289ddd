#pragma once
// Polygon and circle shapes on bodies: geometry, material, filter, sensors and fluids.

#include <memory>
#include <vector>

#include "engine/physics/Aabb.h"
#include "engine/physics/CbTypeSet.h"
#include "engine/physics/FluidProperties.h"
#include "engine/physics/InteractionFilter.h"
#include "engine/physics/Material.h"
#include "engine/physics/Vec2.h"

struct cpShape;

namespace engine::physics {

class Body;

enum class ShapeKind { Polygon, Circle };

/// A convex polygon or a circle in its body's frame, with its material, filter, sensor and fluid
/// flags and callback types. A shape belongs to at most one body.
///
/// Scaling keeps the shape as first built and the product of the factors applied since, so any
/// sequence of scalings and their inverses lands back on the same geometry without drift.
/// A polygon's vertices scale by (sx, sy). A circle's centre scales by (sx, sy) and its radius by
/// sqrt(|sx * sy|), which keeps the circle's area equal to that of the ellipse the scaling would
/// make; a uniform scale s thus scales the radius by |s|.
class Shape {
public:
    /// A convex polygon; the vertices may run either way round. Throws std::invalid_argument for
    /// fewer than three distinct vertices, a zero area or a non-finite coordinate.
    static std::shared_ptr<Shape> polygon(const std::vector<Vec2>& vertices,
                                          const Material& material = {});
    /// The rectangle with top-left corner (x, y) and the given size.
    static std::shared_ptr<Shape> rect(double x, double y, double width, double height,
                                       const Material& material = {});
    /// A circle; throws std::invalid_argument for a radius that is not positive and finite.
    static std::shared_ptr<Shape> circle(double radius, Vec2 centre = {},
                                         const Material& material = {});

    ~Shape();
    Shape(const Shape&) = delete;
    Shape& operator=(const Shape&) = delete;

    /// A new shape with the same geometry, scale, material, filter, flags and callback types,
    /// on no body.
    std::shared_ptr<Shape> copy() const;

    ShapeKind kind() const { return kind_; }
    /// Polygon vertices in the body's frame, as now scaled (the convex hull, counter-clockwise in
    /// y-up terms, that is clockwise on screen).
    const std::vector<Vec2>& vertices() const { return vertices_; }
    /// Circle radius and centre in the body's frame, as now scaled (radius 0 for a polygon).
    double radius() const { return radius_; }
    Vec2 centre() const { return centre_; }

    double area() const { return area_; }
    /// The centroid in the body's frame.
    Vec2 localCentroid() const { return centroid_; }
    /// density * area / 1000.
    double mass() const { return material_.density * area_ / 1000.0; }
    /// Moment of inertia about the shape's own centroid.
    double inertia() const;

    /// Scales the shape about the body's origin; throws std::invalid_argument for a zero or
    /// non-finite factor.
    void scale(double sx, double sy);
    /// Moves the shape within its body's frame.
    void translate(Vec2 offset);

    const Material& material() const { return material_; }
    void setMaterial(const Material& material);
    const InteractionFilter& filter() const { return filter_; }
    void setFilter(const InteractionFilter& filter);
    const FluidProperties& fluidProperties() const { return fluidProperties_; }
    void setFluidProperties(const FluidProperties& properties) { fluidProperties_ = properties; }
    bool fluidEnabled() const { return fluid_; }
    void setFluidEnabled(bool fluid);
    /// A sensor still weighs but never collides.
    bool sensorEnabled() const { return sensor_; }
    void setSensorEnabled(bool sensor);

    CbTypeSet& cbTypes() { return cbTypes_; }
    const CbTypeSet& cbTypes() const { return cbTypes_; }

    Body* body() const { return body_; }
    /// Bounds in world pixels (in the body's frame when on no body).
    Aabb bounds() const;
    /// The world outline: the polygon's vertices or, for a circle, a fine regular polygon.
    std::vector<Vec2> worldOutline() const;

    cpShape* handle() const { return handle_; }

private:
    friend class Body;

    Shape(ShapeKind kind, std::vector<Vec2> baseVertices, double baseRadius, Vec2 baseCentre,
          const Material& material);

    void rebuildGeometry();
    void attachTo(Body* body);
    void applyFilter();
    Vec2 toWorld(Vec2 local) const;

    ShapeKind kind_;
    std::vector<Vec2> baseVertices_;
    double baseRadius_;
    Vec2 baseCentre_;
    double sx_ = 1.0;
    double sy_ = 1.0;

    std::vector<Vec2> vertices_;
    double radius_ = 0.0;
    Vec2 centre_;
    double area_ = 0.0;
    Vec2 centroid_;

    Material material_;
    InteractionFilter filter_;
    FluidProperties fluidProperties_;
    bool fluid_ = false;
    bool sensor_ = false;
    CbTypeSet cbTypes_;

    Body* body_ = nullptr;
    cpShape* handle_ = nullptr;
};

}  // namespace engine::physics
