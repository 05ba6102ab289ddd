#pragma once
// A joint that pins two anchors together, stiff or soft.

#include "engine/physics/Joint.h"
#include "engine/physics/Vec2.h"

namespace engine::physics {

/// Pins anchor1 on body1 to anchor2 on body2 (each in its body's frame, or a world point where
/// the body is null). Stiff by default; soft, it pulls like a damped spring (see
/// detail/SoftPivotConstraint.h for the rule).
class PivotJoint : public Joint {
public:
    static std::shared_ptr<PivotJoint> create(std::shared_ptr<Body> body1,
                                              std::shared_ptr<Body> body2, Vec2 anchor1,
                                              Vec2 anchor2);

    Vec2 anchor1() const { return anchor1_; }
    Vec2 anchor2() const { return anchor2_; }
    void setAnchor1(Vec2 anchor);
    void setAnchor2(Vec2 anchor);

    /// frequency in Hz (> 0), damping as a ratio (>= 0, 1 is critical).
    void setSoft(double frequency, double damping);
    void setStiff();
    bool stiff() const { return stiff_; }
    double frequency() const { return frequency_; }
    double damping() const { return damping_; }

private:
    using Joint::Joint;

    cpConstraint* build(cpBody* a, cpBody* b) const override;
    void updateAnchors();

    Vec2 anchor1_;
    Vec2 anchor2_;
    bool stiff_ = true;
    double frequency_ = 0.0;
    double damping_ = 0.0;
};

}  // namespace engine::physics
