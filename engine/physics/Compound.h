#pragma once
// Bodies and joints that enter and leave a space together.

#include <memory>
#include <vector>

#include "engine/physics/CbTypeSet.h"

namespace engine::physics {

class Body;
class Joint;
class Space;

/// Bodies and joints that enter and leave a space together. The compound's callback types apply
/// to every member body. Members are added while the compound is in no space.
class Compound : public std::enable_shared_from_this<Compound> {
public:
    static std::shared_ptr<Compound> create();
    ~Compound();
    Compound(const Compound&) = delete;
    Compound& operator=(const Compound&) = delete;

    /// False when the compound is in a space, or the body is in a space or another compound.
    bool addBody(const std::shared_ptr<Body>& body);
    /// False when the compound or the joint is in a space, or the joint is in another compound.
    bool addJoint(const std::shared_ptr<Joint>& joint);

    const std::vector<std::shared_ptr<Body>>& bodies() const { return bodies_; }
    const std::vector<std::shared_ptr<Joint>>& joints() const { return joints_; }
    CbTypeSet& cbTypes() { return cbTypes_; }
    const CbTypeSet& cbTypes() const { return cbTypes_; }
    Space* space() const { return space_; }

private:
    friend class Space;

    Compound() = default;

    std::vector<std::shared_ptr<Body>> bodies_;
    std::vector<std::shared_ptr<Joint>> joints_;
    CbTypeSet cbTypes_;
    Space* space_ = nullptr;
};

}  // namespace engine::physics
