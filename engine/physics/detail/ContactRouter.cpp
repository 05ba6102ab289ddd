/*
 * Chipmunk reports each touching pair of shapes here, and begin turns it into a Pair, which is
 * linked to an Episode for each listener watching those two interactors. Pre-listeners may refuse
 * the contact first; after that preSolve applies the mixed materials or fluid forces on each step,
 * and separate undoes the links. Begin, ongoing and end events wait in a queue until dispatch runs
 * their handlers. Pairs and episodes hold raw pointers to each other, so neither may be freed
 * before it is unlinked from the other.
 */
#include "engine/physics/detail/ContactRouter.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "engine/physics/Body.h"
#include "engine/physics/Buoyancy.h"
#include "engine/physics/Shape.h"
#include "engine/physics/Space.h"
#include "engine/physics/detail/ChipmunkTypes.h"

namespace engine::physics {

namespace {

// Below this slip speed (pixels per second) a contact holds with static friction.
constexpr double kStaticSlipSpeed = 2.0;

Shape* facadeShape(const cpShape* shape) { return static_cast<Shape*>(cpShapeGetUserData(shape)); }

// A sensor on either side wins over a fluid, and a fluid over a plain collision.
InteractionType kindOf(const Shape& a, const Shape& b) {
    if (a.sensorEnabled() || b.sensorEnabled()) return InteractionType::Sensor;
    if (a.fluidEnabled() || b.fluidEnabled()) return InteractionType::Fluid;
    return InteractionType::Collision;
}

// Geometric mean: 0.4 and 0.9 give sqrt(0.36) = 0.6, and zero on either side gives zero. A
// negative product becomes 0 instead of NaN.
double mixFrictionRule(double a, double b) { return std::sqrt(std::max(0.0, a * b)); }

// Average held to 0..1: 0.5 and 0.9 give 0.7, while 1.5 and 1.1 average 1.3 and give 1.
double mixElasticityRule(double a, double b) { return std::clamp(0.5 * (a + b), 0.0, 1.0); }

std::string describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "listener raised an unknown error";
    }
}

}  // namespace

ContactRouter::ContactRouter(Space& space) : space_(space) {
    cpCollisionHandler* handler = cpSpaceAddDefaultCollisionHandler(space.handle());
    handler->beginFunc = &ContactRouter::onBegin;
    handler->preSolveFunc = &ContactRouter::onPreSolve;
    handler->separateFunc = &ContactRouter::onSeparate;
    // The callbacks are static, so the router passes itself along and must stay at this address
    // while the space can call them.
    handler->userData = this;
}

ContactRouter::~ContactRouter() = default;

cpBool ContactRouter::onBegin(cpArbiter* arb, cpSpace*, cpDataPointer data) {
    return static_cast<ContactRouter*>(data)->begin(arb) ? cpTrue : cpFalse;
}

cpBool ContactRouter::onPreSolve(cpArbiter* arb, cpSpace*, cpDataPointer data) {
    if (Pair* pair = static_cast<Pair*>(cpArbiterGetUserData(arb)))
        static_cast<ContactRouter*>(data)->preSolve(arb, *pair);
    return cpTrue;
}

void ContactRouter::onSeparate(cpArbiter* arb, cpSpace*, cpDataPointer data) {
    static_cast<ContactRouter*>(data)->separate(arb);
}

bool ContactRouter::begin(cpArbiter* arb) {
    // Ends any record still held under this arbiter address; storing a new Pair over it would free
    // one that episodes still point to.
    separate(arb);
    CP_ARBITER_GET_SHAPES(arb, ca, cb);
    Shape* a = facadeShape(ca);
    Shape* b = facadeShape(cb);
    const InteractionType kind = kindOf(*a, *b);
    // preSolve expects one fluid and one immersed shape, so a contact between two fluids is
    // refused.
    if (kind == InteractionType::Fluid && a->fluidEnabled() && b->fluidEnabled()) return false;
    // Asked before a Pair exists, so a refused contact joins no episode and is not seen by
    // interacting().
    if (!decide(arb, *a, *b, kind)) return false;
    const Material& ma = a->material();
    const Material& mb = b->material();
    // The coefficients are mixed once here, so a later change of material does not alter a contact
    // already under way.
    auto pair = std::make_unique<Pair>(Pair{arb,
                                            a,
                                            b,
                                            kind,
                                            mixElasticityRule(ma.elasticity, mb.elasticity),
                                            mixFrictionRule(ma.dynamicFriction, mb.dynamicFriction),
                                            mixFrictionRule(ma.staticFriction, mb.staticFriction),
                                            mixFrictionRule(ma.rollingFriction, mb.rollingFriction),
                                            {}});
    cpArbiterSetUserData(arb, pair.get());
    join(*pair);
    pairs_[arb] = std::move(pair);
    return true;
}

// Tries the shapes as (a, b) and then as (b, a), until the first carries type1 and the second
// type2. swapped tells the caller that int1 comes from b. The outputs have meaning only when the
// result is true.
bool ContactRouter::match(const Listener& listener, const Shape& a, const Shape& b,
                          Interactor& int1, Interactor& int2, bool& swapped) {
    for (bool swap : {false, true}) {
        const Shape& first = swap ? b : a;
        const Shape& second = swap ? a : b;
        int1 = Interactor::carrying(first, listener.type1());
        if (int1.empty()) continue;
        int2 = Interactor::carrying(second, listener.type2());
        if (int2.empty() || int1.identity() == int2.identity()) continue;
        swapped = swap;
        // With one type on both sides, the order must not depend on Chipmunk's pair order.
        if (listener.type1() == listener.type2() && int1.identity() > int2.identity()) {
            std::swap(int1, int2);
            swapped = !swapped;
        }
        return true;
    }
    return false;
}

// Listeners are asked in registration order and the first Ignore settles it. A handler that throws
// counts as Accept, and the first error is kept until takePreErrors.
bool ContactRouter::decide(cpArbiter* arb, const Shape& a, const Shape& b, InteractionType kind) {
    for (const auto& listener : listeners_) {
        if (!listener->isPre() || !listener->accepts(kind)) continue;
        Interactor int1, int2;
        bool swapped = false;
        if (!match(*listener, a, b, int1, int2, swapped)) continue;
        PreFlag flag = PreFlag::Accept;
        try {
            flag = listener->decide({int1, int2, Arbiter::read(arb, kind, swapped)});
        } catch (...) {
            if (preErrors_.empty()) preErrors_ = describe(std::current_exception());
        }
        if (flag == PreFlag::Ignore) return false;
    }
    return true;
}

// An episode spans all shape pairs between the same two interactors: two shapes of one crate
// landing on the floor make two pairs but one episode, so only the first queues a Begin.
void ContactRouter::join(Pair& pair) {
    for (const auto& listener : listeners_) {
        if (listener->isPre() || !listener->accepts(pair.kind)) continue;
        Interactor int1, int2;
        bool swapped = false;
        if (!match(*listener, *pair.a, *pair.b, int1, int2, swapped)) continue;
        const EpisodeKey key{listener.get(), int1.identity(), int2.identity()};
        std::shared_ptr<Episode>& episode = episodes_[key];
        if (!episode) episode = std::make_shared<Episode>(Episode{key, listener, int1, int2, {}});
        episode->pairs.push_back(&pair);
        pair.episodes.push_back(episode.get());
        if (episode->pairs.size() == 1 && listener->event() == CbEvent::Begin)
            events_.push_back({CbEvent::Begin, episode});
    }
}

void ContactRouter::separate(cpArbiter* arb) {
    auto it = pairs_.find(arb);
    if (it == pairs_.end()) return;
    Pair* pair = it->second.get();
    for (Episode* episode : pair->episodes) {
        std::erase(episode->pairs, pair);
        // Another shape pair still holds the interactors together, so the episode goes on.
        if (!episode->pairs.empty()) continue;
        auto owner = episodes_.find(episode->key);
        // The queued event shares ownership, so the episode outlives its removal from the map.
        // With silent_ set the unlinking still happens, but no End is queued.
        if (!silent_ && episode->listener->event() == CbEvent::End)
            events_.push_back({CbEvent::End, owner->second});
        episodes_.erase(owner);
    }
    cpArbiterSetUserData(arb, nullptr);
    pairs_.erase(it);
}

// Chipmunk works out restitution and friction afresh on each step, so these overrides must be set
// again each time.
void ContactRouter::preSolve(cpArbiter* arb, Pair& pair) {
    switch (pair.kind) {
        case InteractionType::Collision:
            cpArbiterSetRestitution(arb, pair.elasticity);
            mixFriction(arb, pair);
            rollingResistance(arb, pair);
            break;
        case InteractionType::Fluid: {
            const bool aIsFluid = pair.a->fluidEnabled();
            applyFluid(aIsFluid ? *pair.a : *pair.b, aIsFluid ? *pair.b : *pair.a, space_.gravity(),
                       cpSpaceGetCurrentTimeStep(space_.handle()));
            break;
        }
        default:
            break;
    }
}

// The cross product of the slip velocity with the unit normal leaves the speed along the surface.
// With normal (0, 1) and slip (1.5, 30) that is 1.5, under the limit of 2, so static friction
// applies despite the fast approach.
void ContactRouter::mixFriction(cpArbiter* arb, const Pair& pair) const {
    if (cpArbiterGetCount(arb) == 0) return;
    CP_ARBITER_GET_BODIES(arb, a, b);
    const cpVect point = cpArbiterGetPointA(arb, 0);
    const cpVect slip =
        cpvsub(cpBodyGetVelocityAtWorldPoint(b, point), cpBodyGetVelocityAtWorldPoint(a, point));
    const double tangential = std::fabs(cpvcross(slip, cpArbiterGetNormal(arb)));
    cpArbiterSetFriction(
        arb, tangential < kStaticSlipSpeed ? pair.staticFriction : pair.dynamicFriction);
}

// Rolling friction: a circle's spin relative to what it rolls on loses at most
// rollingFriction * normal impulse * radius of angular momentum per step. The normal impulse is
// the previous step's, which Chipmunk carries over for warm starting.
void ContactRouter::rollingResistance(cpArbiter* arb, const Pair& pair) const {
    if (pair.rollingFriction <= 0.0) return;
    if (pair.a->kind() != ShapeKind::Circle && pair.b->kind() != ShapeKind::Circle) return;
    const double normalImpulse = cpvlength(cpArbiterTotalImpulse(arb));
    if (normalImpulse <= 0.0) return;
    for (const auto& [self, other] : {std::pair{pair.a, pair.b}, std::pair{pair.b, pair.a}}) {
        cpBody* body = self->body()->handle();
        const double inertia = cpBodyGetMoment(body);
        if (self->kind() != ShapeKind::Circle || !self->body()->isDynamic() ||
            !std::isfinite(inertia))
            continue;
        const double relative =
            cpBodyGetAngularVelocity(body) - cpBodyGetAngularVelocity(other->body()->handle());
        // With friction 0.1, impulse 50, radius 10 and inertia 100 the cap is 0.5: a relative spin
        // of 2 drops to 1.5, while one of 0.3 is removed whole. The clamp keeps resistance from
        // reversing the relative spin.
        const double cap = pair.rollingFriction * normalImpulse * self->radius() / inertia;
        cpBodySetAngularVelocity(body,
                                 cpBodyGetAngularVelocity(body) - std::clamp(relative, -cap, cap));
    }
}

void ContactRouter::addListener(const std::shared_ptr<Listener>& listener) {
    // A listener added while shapes already touch joins no episode until a new pair begins.
    if (!listener || registered(*listener)) return;
    listeners_.push_back(listener);
}

void ContactRouter::removeListener(const std::shared_ptr<Listener>& listener) {
    if (!listener) return;
    std::erase(listeners_, listener);
    for (auto it = episodes_.begin(); it != episodes_.end();) {
        if (it->second->listener != listener) {
            ++it;
            continue;
        }
        // The pairs live on, so they must drop this pointer before the episode goes, or separate
        // would follow it later. No End is queued.
        for (Pair* pair : it->second->pairs) std::erase(pair->episodes, it->second.get());
        it = episodes_.erase(it);
    }
}

bool ContactRouter::registered(const Listener& listener) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const auto& own) { return own.get() == &listener; });
}

void ContactRouter::queueOngoing() {
    for (const auto& [key, episode] : episodes_)
        if (episode->listener->event() == CbEvent::Ongoing)
            events_.push_back({CbEvent::Ongoing, episode});
}

InteractionCallback ContactRouter::callbackFor(const Event& event) const {
    InteractionCallback callback{event.event, event.episode->int1, event.episode->int2, {}};
    if (event.event == CbEvent::End) return callback;
    for (const Pair* pair : event.episode->pairs) {
        // The order of shapes can differ from pair to pair, so the direction is worked out for
        // each one.
        const bool swap = !callback.int1.contains(*pair->a);
        callback.arbiters.push_back(Arbiter::read(pair->arbiter, pair->kind, swap));
    }
    return callback;
}

void ContactRouter::dispatch(std::string& error) {
    // The queue is taken whole, so events queued while a handler runs wait for the next dispatch
    // and cannot disturb this loop.
    std::vector<Event> events = std::move(events_);
    events_.clear();
    for (const Event& event : events) {
        // A handler earlier in the loop may have removed this listener.
        if (!registered(*event.episode->listener)) continue;
        try {
            event.episode->listener->call(callbackFor(event));
        } catch (...) {
            if (error.empty()) error = describe(std::current_exception());
        }
    }
}

std::string ContactRouter::takePreErrors() { return std::exchange(preErrors_, {}); }

// If the body touches a crate and the crate touches a wall, depth 1 gives the crate and depth 2
// adds the wall; depth 0 gives nothing.
std::vector<std::shared_ptr<Body>> ContactRouter::interacting(const Body& body,
                                                              InteractionType kind,
                                                              int depth) const {
    // Starting with the body itself keeps it out of the result when contacts loop back to it.
    std::set<const Body*> seen{&body};
    std::vector<const Body*> frontier{&body};
    std::vector<std::shared_ptr<Body>> found;
    for (int level = 0; level < depth && !frontier.empty(); ++level) {
        std::vector<const Body*> next;
        for (const auto& [arb, pair] : pairs_) {
            if (kind != InteractionType::Any && pair->kind != kind) continue;
            Body* a = pair->a->body();
            Body* b = pair->b->body();
            for (const Body* from : frontier) {
                Body* to = from == a ? b : from == b ? a : nullptr;
                if (!to || !seen.insert(to).second) continue;
                next.push_back(to);
                found.push_back(to->shared_from_this());
            }
        }
        frontier = std::move(next);
    }
    return found;
}

}  // namespace engine::physics
