/*
 * Fills a compound while it is in no space; it shares ownership of its members, which point back
 * to it with raw pointers.
 */
#include "engine/physics/Compound.h"

#include "engine/physics/Body.h"
#include "engine/physics/Joint.h"

namespace engine::physics {

std::shared_ptr<Compound> Compound::create() { return std::shared_ptr<Compound>(new Compound()); }

// Members can outlive the compound through other owners, so their back pointers are cleared here
// to avoid dangling.
Compound::~Compound() {
    for (const auto& body : bodies_) body->compound_ = nullptr;
    for (const auto& joint : joints_) joint->compound_ = nullptr;
}

bool Compound::addBody(const std::shared_ptr<Body>& body) {
    if (!body || space_ || body->space() || body->compound()) return false;
    body->compound_ = this;
    bodies_.push_back(body);
    return true;
}

bool Compound::addJoint(const std::shared_ptr<Joint>& joint) {
    if (!joint || space_ || joint->space() || joint->compound()) return false;
    joint->compound_ = this;
    joints_.push_back(joint);
    return true;
}

}  // namespace engine::physics
