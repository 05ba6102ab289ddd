#pragma once
// The base of constraints between two bodies, or a body and the world.

#include <memory>

struct cpBody;
struct cpConstraint;

namespace engine::physics {

class Body;
class Compound;
class Space;

/// A constraint between two bodies, or between a body and the world (a null body, whose anchor is
/// then a world point). Joined bodies never collide with each other. The Chipmunk constraint
/// exists only while the joint is in a space, so a joint can move between spaces.
class Joint {
public:
    virtual ~Joint();
    Joint(const Joint&) = delete;
    Joint& operator=(const Joint&) = delete;

    const std::shared_ptr<Body>& body1() const { return body1_; }
    const std::shared_ptr<Body>& body2() const { return body2_; }
    Space* space() const { return space_; }
    Compound* compound() const { return compound_; }

protected:
    /// Throws std::invalid_argument when both bodies are null or the same.
    Joint(std::shared_ptr<Body> body1, std::shared_ptr<Body> body2);

    /// Registers the joint with its bodies; called once by each maker.
    static void link(const std::shared_ptr<Joint>& joint);
    /// Makes the Chipmunk constraint between `a` and `b` (the world's body stands for a null one).
    virtual cpConstraint* build(cpBody* a, cpBody* b) const = 0;
    /// Makes the constraint again after a change build() depends on.
    void rebuild();

    cpConstraint* constraint_ = nullptr;

private:
    friend class Space;
    friend class Compound;

    void attach(Space* space);
    void detach();

    std::shared_ptr<Body> body1_;
    std::shared_ptr<Body> body2_;
    Space* space_ = nullptr;
    Compound* compound_ = nullptr;
};

}  // namespace engine::physics
