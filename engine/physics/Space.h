#pragma once
// A physics world that steps bodies, compounds and joints and dispatches listeners.

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/physics/Aabb.h"
#include "engine/physics/InteractionType.h"
#include "engine/physics/StepResult.h"
#include "engine/physics/Vec2.h"

struct cpSpace;

namespace engine::physics {

class Body;
class Compound;
class ContactRouter;
class Joint;
class Listener;

/// A physics world: bodies, compounds and joints that step together under one gravity, with the
/// listeners that watch them. Several spaces may exist at once, and adding a body, compound or
/// joint that is in another space moves it here.
///
/// While the space steps, dispatches listeners or runs forEachBody, every add and remove is
/// deferred to the end of that call and applied in order; removing twice is the same as once.
class Space {
public:
    explicit Space(Vec2 gravity = {});
    ~Space();
    Space(const Space&) = delete;
    Space& operator=(const Space&) = delete;

    Vec2 gravity() const { return gravity_; }
    void setGravity(Vec2 gravity);
    /// Angular velocity of every body decays as exp(-drag * dt) each step.
    double worldAngularDrag() const { return angularDrag_; }
    void setWorldAngularDrag(double drag);

    /// Advances the world by dt seconds. Chipmunk solves positions inside its velocity
    /// iterations, so the larger of the two counts is used. Listener errors and bad input are
    /// reported in the result, never thrown; a body whose motion became non-finite is taken out
    /// of the space and reported.
    StepResult step(double dt, int velocityIterations = 10, int positionIterations = 10);

    /// False for a body that belongs to a compound (the compound moves it).
    bool addBody(const std::shared_ptr<Body>& body);
    void removeBody(const std::shared_ptr<Body>& body);
    void addCompound(const std::shared_ptr<Compound>& compound);
    void removeCompound(const std::shared_ptr<Compound>& compound);
    /// False for a joint that belongs to a compound.
    bool addJoint(const std::shared_ptr<Joint>& joint);
    void removeJoint(const std::shared_ptr<Joint>& joint);
    /// Every body, compound and joint leaves the space; listeners stay.
    void clear();

    /// Registering a listener again keeps one registration.
    void addListener(const std::shared_ptr<Listener>& listener);
    void removeListener(const std::shared_ptr<Listener>& listener);

    /// Visits every body, compound members included, in the order they entered.
    void forEachBody(const std::function<void(const std::shared_ptr<Body>&)>& visit);
    std::vector<std::shared_ptr<Body>> bodies() const { return bodies_; }
    std::size_t bodyCount() const { return bodies_.size(); }

    /// Bodies with a shape whose bounds overlap the box.
    std::vector<std::shared_ptr<Body>> bodiesInAabb(const Aabb& box) const;
    /// Bodies touching `body` in interactions of `kind`, and those touching them, to `depth`
    /// steps (1: direct contacts only); `body` itself is not listed.
    std::vector<std::shared_ptr<Body>> interactingBodies(
        const Body& body, InteractionType kind = InteractionType::Collision, int depth = 1) const;

    cpSpace* handle() const { return handle_; }

private:
    friend class Body;

    using Member =
        std::variant<std::shared_ptr<Body>, std::shared_ptr<Compound>, std::shared_ptr<Joint>>;
    // A deferred change: into `destination`, or out of this space when it is null.
    struct Move {
        Member member;
        Space* destination;
    };

    static Space* currentSpace(const Member& member);
    static void relocate(const Member& member, Space* destination);
    void request(const Member& member, Space* destination);
    void apply(const Move& move);
    void insert(const Member& member);
    void extract(const Member& member);
    void insertBody(const std::shared_ptr<Body>& body);
    void extractBody(const std::shared_ptr<Body>& body);
    void insertJoint(const std::shared_ptr<Joint>& joint);
    void extractJoint(const std::shared_ptr<Joint>& joint);
    bool busy() const { return busy_ > 0; }
    void settle();
    void settle(std::string& error);
    void removeAll();
    void dropNonFinite(std::string& error);

    cpSpace* handle_;
    std::unique_ptr<ContactRouter> router_;
    Vec2 gravity_;
    double angularDrag_ = 0.0;
    double angularDragFactor_ = 1.0;
    int busy_ = 0;
    bool settling_ = false;
    std::vector<Move> pending_;
    std::vector<std::shared_ptr<Body>> bodies_;
    std::vector<std::shared_ptr<Compound>> compounds_;
    std::vector<std::shared_ptr<Joint>> joints_;
};

}  // namespace engine::physics
