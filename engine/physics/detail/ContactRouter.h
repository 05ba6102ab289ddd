#pragma once
// Internal to the physics layer: routes Chipmunk's collision callbacks into the
// facade's materials, fluids, pre-collision decisions and listener episodes.

#include <chipmunk/chipmunk.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/physics/CbEvent.h"
#include "engine/physics/InteractionType.h"
#include "engine/physics/Interactor.h"
#include "engine/physics/Listener.h"

namespace engine::physics {

class Body;
class Shape;
class Space;

/// Turns Chipmunk's per-shape-pair callbacks into the facade's rules: mixed materials, fluid
/// buoyancy and drag, pure pre-collision decisions, and listener episodes between interactors.
/// Interaction events are queued during the step and dispatched after it by the space.
class ContactRouter {
public:
    explicit ContactRouter(Space& space);
    ~ContactRouter();
    ContactRouter(const ContactRouter&) = delete;
    ContactRouter& operator=(const ContactRouter&) = delete;

    void addListener(const std::shared_ptr<Listener>& listener);
    void removeListener(const std::shared_ptr<Listener>& listener);

    /// Queues an ongoing event for every live episode of an ongoing listener.
    void queueOngoing();
    bool hasEvents() const { return !events_.empty(); }
    /// Calls the queued handlers in order; the first error a handler raised is kept in `error`.
    void dispatch(std::string& error);
    /// Errors raised by pre-collision handlers inside the step.
    std::string takePreErrors();
    /// Forgets every pair and episode without dispatching anything.
    void silence() { silent_ = true; }

    /// Bodies in touching pairs of `kind` with `body`, breadth-first to `depth` steps.
    std::vector<std::shared_ptr<Body>> interacting(const Body& body, InteractionType kind,
                                                   int depth) const;

private:
    struct Episode;
    struct Pair {
        cpArbiter* arbiter;
        Shape* a;
        Shape* b;
        InteractionType kind;
        double elasticity;
        double dynamicFriction;
        double staticFriction;
        double rollingFriction;
        std::vector<Episode*> episodes;
    };
    using EpisodeKey = std::tuple<const Listener*, const void*, const void*>;
    struct Episode {
        EpisodeKey key;
        std::shared_ptr<Listener> listener;
        Interactor int1;
        Interactor int2;
        std::vector<Pair*> pairs;
    };
    struct Event {
        CbEvent event;
        std::shared_ptr<Episode> episode;
    };

    static cpBool onBegin(cpArbiter* arb, cpSpace* space, cpDataPointer data);
    static cpBool onPreSolve(cpArbiter* arb, cpSpace* space, cpDataPointer data);
    static void onSeparate(cpArbiter* arb, cpSpace* space, cpDataPointer data);

    bool begin(cpArbiter* arb);
    void preSolve(cpArbiter* arb, Pair& pair);
    void separate(cpArbiter* arb);
    bool decide(cpArbiter* arb, const Shape& a, const Shape& b, InteractionType kind);
    static bool match(const Listener& listener, const Shape& a, const Shape& b, Interactor& int1,
                      Interactor& int2, bool& swapped);
    bool registered(const Listener& listener) const;
    void join(Pair& pair);
    void mixFriction(cpArbiter* arb, const Pair& pair) const;
    void rollingResistance(cpArbiter* arb, const Pair& pair) const;
    InteractionCallback callbackFor(const Event& event) const;

    Space& space_;
    std::vector<std::shared_ptr<Listener>> listeners_;
    std::unordered_map<cpArbiter*, std::unique_ptr<Pair>> pairs_;
    std::map<EpisodeKey, std::shared_ptr<Episode>> episodes_;
    std::vector<Event> events_;
    std::string preErrors_;
    bool silent_ = false;
};

}  // namespace engine::physics
