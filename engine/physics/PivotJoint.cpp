/*
 * Creates and retunes a pivot whose constraint is either Chipmunk's own or a soft one. Setters
 * validate first, store the value in the members, then bring the constraint in line: new anchors
 * are written into the live constraint, while a change of stiffness asks for a rebuild, because
 * the two kinds are made by different constructors. build() reads nothing but the members.
 */
#include "engine/physics/PivotJoint.h"

#include <cmath>
#include <stdexcept>

#include "engine/physics/detail/ChipmunkTypes.h"
#include "engine/physics/detail/SoftPivotConstraint.h"

namespace engine::physics {

std::shared_ptr<PivotJoint> PivotJoint::create(std::shared_ptr<Body> body1,
                                               std::shared_ptr<Body> body2, Vec2 anchor1,
                                               Vec2 anchor2) {
    if (!anchor1.finite() || !anchor2.finite())
        throw std::invalid_argument("joint anchor is not finite");
    std::shared_ptr<PivotJoint> joint(new PivotJoint(std::move(body1), std::move(body2)));
    joint->anchor1_ = anchor1;
    joint->anchor2_ = anchor2;
    link(joint);
    return joint;
}

void PivotJoint::setAnchor1(Vec2 anchor) {
    if (!anchor.finite()) throw std::invalid_argument("joint anchor is not finite");
    anchor1_ = anchor;
    updateAnchors();
}

void PivotJoint::setAnchor2(Vec2 anchor) {
    if (!anchor.finite()) throw std::invalid_argument("joint anchor is not finite");
    anchor2_ = anchor;
    updateAnchors();
}

void PivotJoint::setSoft(double frequency, double damping) {
    if (!std::isfinite(frequency) || frequency <= 0.0 || !std::isfinite(damping) || damping < 0.0)
        throw std::invalid_argument("soft pivot needs a positive frequency and damping >= 0");
    stiff_ = false;
    frequency_ = frequency;
    damping_ = damping;
    // Rebuilds even if the joint was already soft, since frequency and damping reach the
    // constraint only through build().
    rebuild();
}

void PivotJoint::setStiff() {
    if (stiff_) return;
    stiff_ = true;
    rebuild();
}

cpConstraint* PivotJoint::build(cpBody* a, cpBody* b) const {
    if (stiff_) return cpPivotJointNew2(a, b, toCp(anchor1_), toCp(anchor2_));
    return newSoftPivot(a, b, toCp(anchor1_), toCp(anchor2_), frequency_, damping_);
}

void PivotJoint::updateAnchors() {
    // With no live constraint the stored anchors are enough; build() picks them up later.
    if (!constraint_) return;
    if (!stiff_) return setSoftPivotAnchors(constraint_, toCp(anchor1_), toCp(anchor2_));
    cpPivotJointSetAnchorA(constraint_, toCp(anchor1_));
    cpPivotJointSetAnchorB(constraint_, toCp(anchor2_));
}

}  // namespace engine::physics
