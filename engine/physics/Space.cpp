/*
 * Owns a Chipmunk space and the lists of bodies, joints and compounds in it. Additions and
 * removals pass through request(): during a step, a visit or settling they wait in pending_,
 * otherwise relocate() carries them out through extract() and insert(). step() advances the
 * simulation, then settle() alternates between dispatching the router's events and applying
 * waiting moves until both run out. busy_ is a counter, so every increment needs its matching
 * decrement, while settling_ stops settle() from re-entering itself.
 */
#include "engine/physics/Space.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_set>
#include <utility>

#include "engine/physics/Body.h"
#include "engine/physics/Compound.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Listener.h"
#include "engine/physics/detail/ChipmunkTypes.h"
#include "engine/physics/detail/ContactRouter.h"

namespace engine::physics {

namespace {

// True when all of the body's motion values are finite; a body at rest passes as well.
bool moving(const Body& body) {
    return body.position().finite() && body.velocity().finite() && std::isfinite(body.rotation()) &&
           std::isfinite(body.angularVelocity());
}

}  // namespace

Space::Space(Vec2 gravity) : handle_(cpSpaceNew()) {
    cpSpaceSetUserData(handle_, this);
    router_ = std::make_unique<ContactRouter>(*this);
    setGravity(gravity);
}

Space::~Space() {
    // Removing touching shapes makes Chipmunk run separation callbacks, so the router is silenced
    // before anything is taken out. Compounds go first and take their own joints and bodies along;
    // the loops after them deal with what is left.
    router_->silence();
    pending_.clear();
    while (!compounds_.empty()) extract(compounds_.back());
    while (!joints_.empty()) extractJoint(joints_.back());
    while (!bodies_.empty()) extractBody(bodies_.back());
    cpSpaceFree(handle_);
}

void Space::setGravity(Vec2 gravity) {
    if (!gravity.finite()) throw std::invalid_argument("gravity is not finite");
    gravity_ = gravity;
    cpSpaceSetGravity(handle_, toCp(gravity));
}

void Space::setWorldAngularDrag(double drag) {
    if (!std::isfinite(drag) || drag < 0.0) throw std::invalid_argument("drag must be >= 0");
    angularDrag_ = drag;
}

StepResult Space::step(double dt, int velocityIterations, int positionIterations) {
    if (!std::isfinite(dt) || dt <= 0.0) return {false, "step time must be positive and finite"};
    if (busy() || settling_) return {false, "the space cannot step inside its own callbacks"};
    // Chipmunk has a single iteration count, so the larger request wins: 10 and 4 give 10, while 0
    // and 0 give 1.
    cpSpaceSetIterations(handle_, std::max({velocityIterations, positionIterations, 1}));
    // Exponential decay makes the loss independent of how time is sliced: drag 0.5 over 0.1 s
    // gives about 0.951, the same as two steps of 0.05 s.
    angularDragFactor_ = std::exp(-angularDrag_ * dt);
    ++busy_;
    cpSpaceStep(handle_, dt);
    router_->queueOngoing();
    --busy_;
    std::string error = router_->takePreErrors();
    dropNonFinite(error);
    settle(error);
    return {error.empty(), error};
}

void Space::dropNonFinite(std::string& error) {
    for (const auto& body : bodies()) {
        if (moving(*body)) continue;
        // An error already reported by a pre-collision listener is kept. A compound's body takes
        // the whole compound with it, because such bodies do not change space on their own.
        if (error.empty()) error = "a body's motion became non-finite; it left the space";
        if (Compound* compound = body->compound())
            relocate(compound->shared_from_this(), nullptr);
        else
            relocate(body, nullptr);
    }
}

Space* Space::currentSpace(const Member& member) {
    return std::visit([](const auto& item) { return item->space(); }, member);
}

void Space::request(const Member& member, Space* destination) {
    if (busy() || settling_) {
        pending_.push_back({member, destination});
        return;
    }
    if (destination) {
        // An addition may pull the member out of another space, whereas a removal counts only if
        // the member is in this one.
        relocate(member, destination);
    } else if (currentSpace(member) == this) {
        relocate(member, nullptr);
    }
    settle();
}

void Space::apply(const Move& move) {
    if (move.destination) {
        relocate(move.member, move.destination);
    } else if (currentSpace(move.member) == this) {
        relocate(move.member, nullptr);
    }
}

void Space::relocate(const Member& member, Space* destination) {
    Space* source = currentSpace(member);
    if (source == destination) return;
    for (Space* space : {source, destination}) {
        if (space && space->busy()) {
            // Either end may be in the middle of a step or a callback. The move is left with the
            // busy space, which applies it when it settles.
            space->pending_.push_back({member, destination});
            return;
        }
    }
    // Leaves the old space first, since a Chipmunk body can belong to only one space at a time.
    if (source) source->extract(member);
    if (destination) destination->insert(member);
    // Delivers events queued by the extraction; when the source is already settling this returns
    // at once and the running loop picks them up.
    if (source) source->settle();
}

void Space::insert(const Member& member) {
    if (const auto* body = std::get_if<std::shared_ptr<Body>>(&member)) return insertBody(*body);
    if (const auto* joint = std::get_if<std::shared_ptr<Joint>>(&member))
        return insertJoint(*joint);
    const auto& compound = std::get<std::shared_ptr<Compound>>(member);
    compound->space_ = this;
    compounds_.push_back(compound);
    for (const auto& body : compound->bodies()) insertBody(body);
    for (const auto& joint : compound->joints()) insertJoint(joint);
}

void Space::extract(const Member& member) {
    if (const auto* body = std::get_if<std::shared_ptr<Body>>(&member)) return extractBody(*body);
    if (const auto* joint = std::get_if<std::shared_ptr<Joint>>(&member))
        return extractJoint(*joint);
    const std::shared_ptr<Compound> compound = std::get<std::shared_ptr<Compound>>(member);
    // Reverses the order of insert(), so joints are detached before the bodies they tie together
    // leave.
    for (const auto& joint : compound->joints()) extractJoint(joint);
    for (const auto& body : compound->bodies()) extractBody(body);
    std::erase(compounds_, compound);
    compound->space_ = nullptr;
}

void Space::insertBody(const std::shared_ptr<Body>& body) {
    cpSpaceAddBody(handle_, body->handle());
    for (const auto& shape : body->shapes()) cpSpaceAddShape(handle_, shape->handle());
    body->space_ = this;
    bodies_.push_back(body);
}

void Space::extractBody(const std::shared_ptr<Body>& body) {
    // The argument may refer to an element of bodies_ itself, as it does in the destructor, so a
    // separate owner is needed while that element is erased.
    const std::shared_ptr<Body> keep = body;
    for (const auto& shape : keep->shapes()) cpSpaceRemoveShape(handle_, shape->handle());
    cpSpaceRemoveBody(handle_, keep->handle());
    keep->space_ = nullptr;
    std::erase(bodies_, keep);
}

void Space::insertJoint(const std::shared_ptr<Joint>& joint) {
    joint->attach(this);
    joints_.push_back(joint);
}

void Space::extractJoint(const std::shared_ptr<Joint>& joint) {
    const std::shared_ptr<Joint> keep = joint;
    keep->detach();
    std::erase(joints_, keep);
}

bool Space::addBody(const std::shared_ptr<Body>& body) {
    // A compound's bodies move only with their compound. True means the request was taken; during
    // a step or callback the body joins later.
    if (!body || body->compound()) return false;
    request(body, this);
    return true;
}

void Space::removeBody(const std::shared_ptr<Body>& body) {
    if (body && !body->compound()) request(body, nullptr);
}

void Space::addCompound(const std::shared_ptr<Compound>& compound) {
    if (compound) request(compound, this);
}

void Space::removeCompound(const std::shared_ptr<Compound>& compound) {
    if (compound) request(compound, nullptr);
}

bool Space::addJoint(const std::shared_ptr<Joint>& joint) {
    if (!joint || joint->compound()) return false;
    request(joint, this);
    return true;
}

void Space::removeJoint(const std::shared_ptr<Joint>& joint) {
    if (joint && !joint->compound()) request(joint, nullptr);
}

void Space::clear() {
    // Loops over copies because immediate removals shrink the lists. If removals are being queued
    // instead, compound members are still listed below, and removeJoint() and removeBody() skip
    // them.
    for (const auto& compound : std::vector(compounds_)) removeCompound(compound);
    for (const auto& joint : std::vector(joints_)) removeJoint(joint);
    for (const auto& body : std::vector(bodies_)) removeBody(body);
}

void Space::addListener(const std::shared_ptr<Listener>& listener) {
    router_->addListener(listener);
}

void Space::removeListener(const std::shared_ptr<Listener>& listener) {
    router_->removeListener(listener);
}

void Space::settle() {
    std::string ignored;
    settle(ignored);
}

void Space::settle(std::string& error) {
    if (busy() || settling_) return;
    settling_ = true;
    while (!pending_.empty() || router_->hasEvents()) {
        // Being busy during dispatch makes requests from handlers wait, so membership holds still
        // while events are delivered. The count drops again before the moves, or relocate() would
        // just put them back in the queue.
        ++busy_;
        router_->dispatch(error);
        --busy_;
        // Takes the batch out first, so moves queued while it is being applied go to the next
        // round and do not disturb this loop.
        const std::vector<Move> moves = std::exchange(pending_, {});
        for (const Move& move : moves) apply(move);
    }
    settling_ = false;
}

void Space::forEachBody(const std::function<void(const std::shared_ptr<Body>&)>& visit) {
    // Runs even if the visitor throws, so the space cannot stay busy; the visitor's queued
    // requests are then applied.
    struct Guard {
        Space& space;
        ~Guard() {
            --space.busy_;
            space.settle();
        }
    };
    ++busy_;
    Guard guard{*this};
    for (std::size_t i = 0; i < bodies_.size(); ++i) visit(bodies_[i]);
}

std::vector<std::shared_ptr<Body>> Space::bodiesInAabb(const Aabb& box) const {
    std::vector<Body*> hits;
    // Chipmunk compares bounding boxes only, so a body may be reported though its outline misses
    // the box. With y growing downwards, the box's top edge is the smaller value and goes in as
    // Chipmunk's bottom.
    cpSpaceBBQuery(
        handle_, cpBBNew(box.x, box.y, box.right(), box.bottom()), CP_SHAPE_FILTER_ALL,
        [](cpShape* shape, void* data) {
            auto* found = static_cast<std::vector<Body*>*>(data);
            Body* body = static_cast<Body*>(cpBodyGetUserData(cpShapeGetBody(shape)));
            // The query reports shapes, so a body with three shapes in the box turns up three
            // times but is kept once.
            if (std::find(found->begin(), found->end(), body) == found->end())
                found->push_back(body);
        },
        &hits);
    std::vector<std::shared_ptr<Body>> result;
    for (Body* body : hits) result.push_back(body->shared_from_this());
    return result;
}

std::vector<std::shared_ptr<Body>> Space::interactingBodies(const Body& body, InteractionType kind,
                                                            int depth) const {
    return router_->interacting(body, kind, depth);
}

}  // namespace engine::physics
