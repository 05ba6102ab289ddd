/*
 * Ties a joint's Chipmunk constraint to its stay in a space: attach() builds and adds it, detach()
 * removes and frees it. The bodies list the joint by raw pointer from link() until its destructor.
 */
#include "engine/physics/Joint.h"

#include <algorithm>
#include <stdexcept>

#include "engine/physics/Body.h"
#include "engine/physics/Space.h"
#include "engine/physics/detail/ChipmunkTypes.h"

namespace engine::physics {

Joint::Joint(std::shared_ptr<Body> body1, std::shared_ptr<Body> body2)
    : body1_(std::move(body1)), body2_(std::move(body2)) {
    // Equality also covers two nulls; a single null stands for the world.
    if ((!body1_ && !body2_) || body1_ == body2_)
        throw std::invalid_argument("a joint needs two different bodies, or one and the world");
}

Joint::~Joint() {
    for (Body* body : {body1_.get(), body2_.get()})
        if (body) std::erase(body->joints_, this);
}

void Joint::link(const std::shared_ptr<Joint>& joint) {
    for (Body* body : {joint->body1_.get(), joint->body2_.get()})
        if (body) body->joints_.push_back(joint.get());
}

void Joint::attach(Space* space) {
    cpBody* world = cpSpaceGetStaticBody(space->handle());
    constraint_ = build(body1_ ? body1_->handle() : world, body2_ ? body2_->handle() : world);
    cpConstraintSetCollideBodies(constraint_, cpFalse);
    cpSpaceAddConstraint(space->handle(), constraint_);
    space_ = space;
}

void Joint::detach() {
    cpSpaceRemoveConstraint(space_->handle(), constraint_);
    cpConstraintFree(constraint_);
    constraint_ = nullptr;
    space_ = nullptr;
}

void Joint::rebuild() {
    if (!space_) return;
    // Chipmunk doesn't allow constraints to be added or removed while the space is stepping.
    if (cpSpaceIsLocked(space_->handle()))
        throw std::logic_error("a joint cannot be rebuilt during a step");
    // detach() clears space_, so it is saved for attach().
    Space* space = space_;
    detach();
    attach(space);
}

}  // namespace engine::physics
