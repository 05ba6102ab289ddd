/*
 * Wraps a Chipmunk body together with the shapes it holds and keeps its mass, centre and moment in
 * step with them. Changes to the shapes, type, fixed mass, inertia scale or rotation lock run
 * updateMass(), which works the values out afresh; moves run reindex(), so that space queries see
 * the new place. Chipmunk's body points back here through its user data, which integrateVelocity()
 * relies on during a step. Changing the type or the shapes throws while the space is locked.
 */
#include "engine/physics/Body.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/physics/Space.h"
#include "engine/physics/detail/ChipmunkTypes.h"

namespace engine::physics {

namespace {

cpBodyType toCpType(BodyType type) {
    switch (type) {
        case BodyType::Static:
            return CP_BODY_TYPE_STATIC;
        case BodyType::Kinematic:
            return CP_BODY_TYPE_KINEMATIC;
        case BodyType::Dynamic:
            break;
    }
    return CP_BODY_TYPE_DYNAMIC;
}

void requireFinite(double v) {
    if (!std::isfinite(v)) throw std::invalid_argument("body value is not finite");
}

void requireFinite(Vec2 v) {
    if (!v.finite()) throw std::invalid_argument("body vector is not finite");
}

}  // namespace

Body::Body(BodyType type) : type_(type), handle_(cpBodyNew(1.0, 1.0)) {
    cpBodySetUserData(handle_, this);
    cpBodySetVelocityUpdateFunc(handle_, &Body::integrateVelocity);
    cpBodySetType(handle_, toCpType(type));
}

Body::~Body() {
    // Shapes are shared and may outlive the body, so they must not keep a pointer to it.
    for (const auto& shape : shapes_) shape->attachTo(nullptr);
    cpBodyFree(handle_);
}

std::shared_ptr<Body> Body::create(BodyType type, Vec2 position) {
    std::shared_ptr<Body> body(new Body(type));
    body->updateMass();
    body->setPosition(position);
    return body;
}

std::shared_ptr<Body> Body::copy() const {
    std::shared_ptr<Body> twin = create(type_, position());
    twin->setRotation(rotation());
    twin->fixedMass_ = fixedMass_;
    twin->inertiaScale_ = inertiaScale_;
    twin->gravMassScale_ = gravMassScale_;
    twin->allowRotation_ = allowRotation_;
    twin->cbTypes_ = cbTypes_;
    // Shapes are copied, not shared, because addShape() refuses one that already has a body.
    for (const auto& shape : shapes_) twin->addShape(shape->copy());
    if (isDynamic() || isKinematic()) {
        twin->setVelocity(velocity());
        twin->setAngularVelocity(angularVelocity());
    }
    return twin;
}

void Body::integrateVelocity(cpBody* body, cpVect gravity, double damping, double dt) {
    const Body* self = static_cast<const Body*>(cpBodyGetUserData(body));
    // Gravity is scaled per body: (0, 600) with a scale of 0.5 pulls as (0, 300). The angular
    // factor below comes on top of the damping, once per call and not scaled by dt: 4 rad/s at 0.9
    // becomes 3.6.
    cpBodyUpdateVelocity(body, cpvmult(gravity, self->gravMassScale_), damping, dt);
    if (self->space_ && self->space_->angularDragFactor_ != 1.0)
        cpBodySetAngularVelocity(body,
                                 cpBodyGetAngularVelocity(body) * self->space_->angularDragFactor_);
}

void Body::setType(BodyType type) {
    if (type == type_) return;
    if (space_ && cpSpaceIsLocked(space_->handle()))
        throw std::logic_error("body type cannot change during a step");
    type_ = type;
    // On a change to dynamic, Chipmunk resets the mass from its own shape data, so updateMass()
    // must follow. That method tests type_, which is therefore set first.
    cpBodySetType(handle_, toCpType(type));
    updateMass();
}

Vec2 Body::position() const { return fromCp(cpBodyGetPosition(handle_)); }

void Body::setPosition(Vec2 position) {
    requireFinite(position);
    cpBodySetPosition(handle_, toCp(position));
    reindex();
}

double Body::rotation() const { return cpBodyGetAngle(handle_); }

void Body::setRotation(double radians) {
    requireFinite(radians);
    cpBodySetAngle(handle_, radians);
    reindex();
}

Vec2 Body::velocity() const { return fromCp(cpBodyGetVelocity(handle_)); }

void Body::setVelocity(Vec2 velocity) {
    requireFinite(velocity);
    if (!isStatic()) cpBodySetVelocity(handle_, toCp(velocity));
}

double Body::angularVelocity() const { return cpBodyGetAngularVelocity(handle_); }

void Body::setAngularVelocity(double radiansPerSecond) {
    requireFinite(radiansPerSecond);
    if (!isStatic()) cpBodySetAngularVelocity(handle_, radiansPerSecond);
}

bool Body::addShape(const std::shared_ptr<Shape>& shape) {
    if (!shape || shape->body_) return false;
    if (space_ && cpSpaceIsLocked(space_->handle()))
        throw std::logic_error("shapes cannot be added during a step");
    shapes_.push_back(shape);
    shape->attachTo(this);
    if (space_) cpSpaceAddShape(space_->handle(), shape->handle());
    updateMass();
    return true;
}

void Body::removeShape(const std::shared_ptr<Shape>& shape) {
    auto it = std::find(shapes_.begin(), shapes_.end(), shape);
    if (it == shapes_.end()) return;
    if (space_ && cpSpaceIsLocked(space_->handle()))
        throw std::logic_error("shapes cannot be removed during a step");
    // clearShapes() passes a reference to the list's own last element, which erase() destroys;
    // this copy keeps the shape alive for the calls below.
    std::shared_ptr<Shape> keep = *it;
    shapes_.erase(it);
    // The shape leaves the space while still attached, since Chipmunk uses its body during
    // removal.
    if (space_) cpSpaceRemoveShape(space_->handle(), keep->handle());
    keep->attachTo(nullptr);
    updateMass();
    if (space_) space_->settle();
}

void Body::clearShapes() {
    while (!shapes_.empty()) removeShape(shapes_.back());
}

double Body::mass() const { return cpBodyGetMass(handle_); }

double Body::inertia() const { return cpBodyGetMoment(handle_); }

Vec2 Body::localCentreOfMass() const { return fromCp(cpBodyGetCenterOfGravity(handle_)); }

void Body::setMass(double mass) {
    if (!std::isfinite(mass) || mass <= 0.0) throw std::invalid_argument("mass must be positive");
    fixedMass_ = mass;
    updateMass();
}

void Body::setInertiaScale(double scale) {
    if (!std::isfinite(scale) || scale <= 0.0)
        throw std::invalid_argument("inertia scale must be positive");
    inertiaScale_ = scale;
    updateMass();
}

void Body::setGravMassScale(double scale) {
    requireFinite(scale);
    // Needs no updateMass(): the scale acts on gravity in integrateVelocity(), not on the mass.
    // Zero and negative values are accepted.
    gravMassScale_ = scale;
}

void Body::setAllowRotation(bool allow) {
    allowRotation_ = allow;
    updateMass();
}

void Body::applyImpulse(Vec2 impulse) {
    requireFinite(impulse);
    cpBodyApplyImpulseAtLocalPoint(handle_, toCp(impulse), cpBodyGetCenterOfGravity(handle_));
}

void Body::applyImpulse(Vec2 impulse, Vec2 worldPoint) {
    requireFinite(impulse);
    requireFinite(worldPoint);
    cpBodyApplyImpulseAtWorldPoint(handle_, toCp(impulse), toCp(worldPoint));
}

void Body::applyAngularImpulse(double impulse) {
    requireFinite(impulse);
    // With rotation off the moment is infinite and there is nothing to add. Otherwise an impulse
    // of 6 on a moment of 3 adds 2 rad/s.
    if (!isDynamic() || !allowRotation_) return;
    cpBodySetAngularVelocity(handle_, angularVelocity() + impulse / inertia());
}

Vec2 Body::localPointToWorld(Vec2 local) const {
    return fromCp(cpBodyLocalToWorld(handle_, toCp(local)));
}

Vec2 Body::worldPointToLocal(Vec2 world) const {
    return fromCp(cpBodyWorldToLocal(handle_, toCp(world)));
}

Aabb Body::bounds() const {
    if (shapes_.empty()) return {position().x, position().y, 0.0, 0.0};
    // Starts from a real box, as an empty one at (0, 0) would stretch the result to the world
    // origin.
    Aabb box = shapes_.front()->bounds();
    for (const auto& shape : shapes_) box = box.merged(shape->bounds());
    return box;
}

void Body::setGroup(std::shared_ptr<InteractionGroup> group) {
    group_ = std::move(group);
    for (const auto& shape : shapes_) shape->applyFilter();
}

void Body::shapeChanged() {
    updateMass();
    reindex();
}

void Body::updateMass() {
    if (type_ != BodyType::Dynamic) return;
    double mass = 0.0;
    Vec2 weighted;
    for (const auto& shape : shapes_) {
        mass += shape->mass();
        weighted = weighted + shape->localCentroid() * shape->mass();
    }
    // A body without weight keeps a unit mass so that the solver stays sane.
    const Vec2 centre = mass > 0.0 ? weighted * (1.0 / mass) : Vec2{};
    double inertia = 0.0;
    for (const auto& shape : shapes_) {
        const Vec2 d = shape->localCentroid() - centre;
        // Parallel axis theorem: two shapes of mass 1 and inertia 1 at (0, 0) and (4, 0) have
        // their centre at (2, 0), so each adds 1 + 1 * 4 and the total is 10.
        inertia += shape->inertia() + shape->mass() * d.dot(d);
    }
    if (mass <= 0.0 || inertia <= 0.0) mass = inertia = 1.0;
    if (fixedMass_ > 0.0) {
        // The moment grows with the mass: a fixed mass of 4 over a sum of 2 turns 10 into 20. The
        // fallback to 1 above keeps this from dividing by zero.
        inertia *= fixedMass_ / mass;
        mass = fixedMass_;
    }
    inertia *= inertiaScale_;
    // Comes after the scaling so that nothing alters it; an infinite moment has a zero inverse, so
    // impulses cannot turn the body.
    if (!allowRotation_) inertia = INFINITY;
    const cpVect position = cpBodyGetPosition(handle_);
    cpBodySetMass(handle_, mass);
    cpBodySetMoment(handle_, inertia);
    cpBodySetCenterOfGravity(handle_, toCp(centre));
    // Chipmunk stores where the centre of gravity is in the world, so a new centre would shift the
    // body's origin; writing back the position read earlier holds it still.
    cpBodySetPosition(handle_, position);
}

void Body::reindex() {
    // Chipmunk does not allow reindexing while the space is locked.
    if (space_ && !cpSpaceIsLocked(space_->handle()))
        cpSpaceReindexShapesForBody(space_->handle(), handle_);
}

}  // namespace engine::physics
