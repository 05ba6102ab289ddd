/*
 * Turns a Chipmunk arbiter into a value of its own, with the pair in the order the caller asks
 * for; a swap also turns the normal and the impulse round to match.
 */
#include "engine/physics/Arbiter.h"

#include "engine/physics/Body.h"
#include "engine/physics/Shape.h"
#include "engine/physics/detail/ChipmunkTypes.h"

namespace engine::physics {

namespace {

// Chipmunk holds only a raw pointer, so the shared one is looked up in the body's list. The shape
// must be attached to a body, and read() relies on it being found.
std::shared_ptr<Shape> ownerOf(const cpShape* handle) {
    Shape* shape = static_cast<Shape*>(cpShapeGetUserData(handle));
    for (const auto& own : shape->body()->shapes())
        if (own.get() == shape) return own;
    return nullptr;
}

}  // namespace

Arbiter Arbiter::read(const cpArbiter* arbiter, InteractionType type, bool swap) {
    cpArbiter* arb = const_cast<cpArbiter*>(arbiter);
    CP_ARBITER_GET_SHAPES(arb, a, b);
    Arbiter out;
    out.type = type;
    out.shape1 = ownerOf(swap ? b : a);
    out.shape2 = ownerOf(swap ? a : b);
    out.body1 = out.shape1->body()->shared_from_this();
    out.body2 = out.shape2->body()->shared_from_this();
    const double sign = swap ? -1.0 : 1.0;
    out.normal = fromCp(cpArbiterGetNormal(arb)) * sign;
    const int count = cpArbiterGetCount(arb);
    for (int i = 0; i < count; ++i) {
        const Vec2 mid =
            (fromCp(cpArbiterGetPointA(arb, i)) + fromCp(cpArbiterGetPointB(arb, i))) * 0.5;
        // Chipmunk's depth is negative for an overlap, so -2 is stored as 2.
        out.contacts.push_back({mid, -cpArbiterGetDepth(arb, i)});
    }
    // Chipmunk reports the impulse on its first body; body2 takes the opposite.
    out.totalImpulse = fromCp(cpArbiterTotalImpulse(arb)) * (-sign);
    return out;
}

}  // namespace engine::physics
