#pragma once
// A rigid body: static, dynamic or kinematic, with its shapes, placement and motion, mass
// settings, callback types, the user data level files name and the typed owner link.

#include <cstdint>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/physics/Aabb.h"
#include "engine/physics/BodyType.h"
#include "engine/physics/CbTypeSet.h"
#include "engine/physics/InteractionGroup.h"
#include "engine/physics/Shape.h"
#include "engine/physics/UserData.h"
#include "engine/physics/Vec2.h"

struct cpBody;
struct cpVect;

namespace engine::physics {

class Compound;
class Joint;
class Space;

/// A rigid body: its shapes, its motion and what its owner hangs on it. A dynamic body's mass,
/// centre of mass and inertia come from its shapes (density * area / 1000 each) unless a fixed
/// mass is set, which scales the shapes' inertia to match and keeps their centre of mass.
/// Angles are radians, positive clockwise on screen. Setters reject non-finite values by throwing
/// std::invalid_argument.
class Body : public std::enable_shared_from_this<Body> {
public:
    static std::shared_ptr<Body> create(BodyType type = BodyType::Dynamic, Vec2 position = {});

    ~Body();
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    /// A new body, in no space, compound or group, with copies of this body's shapes and the same
    /// type, placement, motion, mass settings and callback types; its user data starts empty and
    /// it has no owner.
    std::shared_ptr<Body> copy() const;

    BodyType type() const { return type_; }
    void setType(BodyType type);
    bool isStatic() const { return type_ == BodyType::Static; }
    bool isDynamic() const { return type_ == BodyType::Dynamic; }
    bool isKinematic() const { return type_ == BodyType::Kinematic; }

    Vec2 position() const;
    void setPosition(Vec2 position);
    double rotation() const;
    void setRotation(double radians);
    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    double angularVelocity() const;
    void setAngularVelocity(double radiansPerSecond);

    /// Adds a shape that is on no other body; false when it already has one.
    bool addShape(const std::shared_ptr<Shape>& shape);
    void removeShape(const std::shared_ptr<Shape>& shape);
    void clearShapes();
    const std::vector<std::shared_ptr<Shape>>& shapes() const { return shapes_; }

    /// Infinite for static and kinematic bodies.
    double mass() const;
    double inertia() const;
    /// The centre of mass in the body's frame.
    Vec2 localCentreOfMass() const;
    /// Fixes the mass (> 0); the centre of mass and the shape of the inertia still follow the
    /// shapes.
    void setMass(double mass);
    /// Multiplies the moment of inertia the shapes (and a fixed mass) give; it
    /// stays through later shape and mass changes. 1 at first.
    void setInertiaScale(double scale);
    double inertiaScale() const { return inertiaScale_; }
    /// Scales the pull of gravity on this body; 0 makes gravity ignore it.
    void setGravMassScale(double scale);
    double gravMassScale() const { return gravMassScale_; }
    void setAllowRotation(bool allow);
    bool allowRotation() const { return allowRotation_; }

    void applyImpulse(Vec2 impulse);  // at the centre of mass
    void applyImpulse(Vec2 impulse, Vec2 worldPoint);
    void applyAngularImpulse(double impulse);

    Vec2 localPointToWorld(Vec2 local) const;
    Vec2 worldPointToLocal(Vec2 world) const;
    /// World bounds of all shapes; an empty box at the position when there are none.
    Aabb bounds() const;

    /// The object in code this body belongs to (a car, a level item), read back only as the type
    /// it was set as; nullptr for any other type or when none is set. The owner unlinks itself
    /// (setOwner<T>(nullptr)) before it goes. What level files name stays in userData().
    template <typename T>
    void setOwner(T* owner) {
        owner_ = owner;
        ownerType_ = owner ? &typeid(T) : nullptr;
    }
    template <typename T>
    T* owner() const {
        return ownerType_ && *ownerType_ == typeid(T) ? static_cast<T*>(owner_) : nullptr;
    }

    UserData& userData() { return userData_; }
    const UserData& userData() const { return userData_; }
    CbTypeSet& cbTypes() { return cbTypes_; }
    const CbTypeSet& cbTypes() const { return cbTypes_; }

    void setGroup(std::shared_ptr<InteractionGroup> group);
    const std::shared_ptr<InteractionGroup>& group() const { return group_; }

    Space* space() const { return space_; }
    Compound* compound() const { return compound_; }
    /// The joints attached to this body, in no particular order.
    const std::vector<Joint*>& joints() const { return joints_; }

    cpBody* handle() const { return handle_; }

private:
    friend class Shape;
    friend class Space;
    friend class Compound;
    friend class Joint;

    explicit Body(BodyType type);

    static void integrateVelocity(cpBody* body, cpVect gravity, double damping, double dt);

    void shapeChanged();
    void updateMass();
    void reindex();
    std::uintptr_t groupTag() const { return group_ ? group_->tag() : 0; }

    BodyType type_;
    cpBody* handle_;
    std::vector<std::shared_ptr<Shape>> shapes_;
    double fixedMass_ = 0.0;
    double inertiaScale_ = 1.0;
    double gravMassScale_ = 1.0;
    bool allowRotation_ = true;
    void* owner_ = nullptr;
    const std::type_info* ownerType_ = nullptr;
    UserData userData_;
    CbTypeSet cbTypes_;
    std::shared_ptr<InteractionGroup> group_;
    Space* space_ = nullptr;
    Compound* compound_ = nullptr;
    std::vector<Joint*> joints_;
};

}  // namespace engine::physics
