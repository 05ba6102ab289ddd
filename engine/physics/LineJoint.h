#pragma once
// A joint that keeps one anchor on a line through the other, within limits.

#include "engine/physics/Joint.h"
#include "engine/physics/Vec2.h"

namespace engine::physics {

/// Keeps anchor2 of body2 on the line through anchor1 of body1 along `direction` (body1's frame;
/// only its direction counts), between `jointMin` and `jointMax` units from anchor1. Stiff.
class LineJoint : public Joint {
public:
    /// Throws std::invalid_argument for a zero direction or jointMin >= jointMax.
    static std::shared_ptr<LineJoint> create(std::shared_ptr<Body> body1,
                                             std::shared_ptr<Body> body2, Vec2 anchor1,
                                             Vec2 anchor2, Vec2 direction, double jointMin,
                                             double jointMax);

    Vec2 anchor1() const { return anchor1_; }
    Vec2 anchor2() const { return anchor2_; }
    void setAnchor1(Vec2 anchor);
    void setAnchor2(Vec2 anchor);
    double jointMin() const { return min_; }
    double jointMax() const { return max_; }

private:
    using Joint::Joint;

    cpConstraint* build(cpBody* a, cpBody* b) const override;
    void updateAnchors();
    Vec2 grooveEnd(double distance) const;

    Vec2 anchor1_;
    Vec2 anchor2_;
    Vec2 unit_;
    double min_ = 0.0;
    double max_ = 0.0;
};

}  // namespace engine::physics
