/*
 * Slides an anchor on the second body along a straight groove fixed to the first. The groove is
 * kept as an anchor, a unit direction and two distances, from which build() derives its end points
 * whenever a constraint is made.
 */
#include "engine/physics/LineJoint.h"

#include <cmath>
#include <stdexcept>

#include "engine/physics/detail/ChipmunkTypes.h"

namespace engine::physics {

namespace {

void requireFinite(Vec2 v) {
    if (!v.finite()) throw std::invalid_argument("joint vector is not finite");
}

}  // namespace

std::shared_ptr<LineJoint> LineJoint::create(std::shared_ptr<Body> body1,
                                             std::shared_ptr<Body> body2, Vec2 anchor1,
                                             Vec2 anchor2, Vec2 direction, double jointMin,
                                             double jointMax) {
    requireFinite(anchor1);
    requireFinite(anchor2);
    requireFinite(direction);
    if (direction.length() <= 0.0) throw std::invalid_argument("line joint needs a direction");
    // Written as a negation so that a NaN limit is rejected too.
    if (!(jointMin < jointMax)) throw std::invalid_argument("line joint needs min < max");
    std::shared_ptr<LineJoint> joint(new LineJoint(std::move(body1), std::move(body2)));
    joint->anchor1_ = anchor1;
    joint->anchor2_ = anchor2;
    // Unit length makes min and max true distances: direction (3, 4) becomes (0.6, 0.8), and a
    // limit of 10 ends the groove (6, 8) from anchor1.
    joint->unit_ = direction * (1.0 / direction.length());
    joint->min_ = jointMin;
    joint->max_ = jointMax;
    // Linked last, so a failed check leaves nothing registered with the bodies.
    link(joint);
    return joint;
}

void LineJoint::setAnchor1(Vec2 anchor) {
    requireFinite(anchor);
    anchor1_ = anchor;
    updateAnchors();
}

void LineJoint::setAnchor2(Vec2 anchor) {
    requireFinite(anchor);
    anchor2_ = anchor;
    updateAnchors();
}

Vec2 LineJoint::grooveEnd(double distance) const { return anchor1_ + unit_ * distance; }

cpConstraint* LineJoint::build(cpBody* a, cpBody* b) const {
    return cpGrooveJointNew(a, b, toCp(grooveEnd(min_)), toCp(grooveEnd(max_)), toCp(anchor2_));
}

void LineJoint::updateAnchors() {
    // Outside a space there is no constraint to update; the next build() reads the stored anchors.
    if (!constraint_) return;
    cpGrooveJointSetGrooveA(constraint_, toCp(grooveEnd(min_)));
    cpGrooveJointSetGrooveB(constraint_, toCp(grooveEnd(max_)));
    cpGrooveJointSetAnchorB(constraint_, toCp(anchor2_));
}

}  // namespace engine::physics
