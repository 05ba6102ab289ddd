/*
 * Builds the two sorts of listener, each holding exactly one non-empty callback; which of the two
 * is filled is what later tells a pre-collision listener from an interaction one.
 */
#include "engine/physics/Listener.h"

#include <stdexcept>

namespace engine::physics {

std::shared_ptr<Listener> Listener::interaction(CbEvent event, InteractionType kind, CbType type1,
                                                CbType type2, Handler handler) {
    if (!handler) throw std::invalid_argument("listener needs a handler");
    std::shared_ptr<Listener> listener(new Listener(event, kind, type1, type2));
    listener->handler_ = std::move(handler);
    return listener;
}

std::shared_ptr<Listener> Listener::preCollision(InteractionType kind, CbType type1, CbType type2,
                                                 PreHandler handler) {
    if (!handler) throw std::invalid_argument("listener needs a handler");
    // Begin merely fills the constructor's event slot here; isPre() looks at preHandler_ alone.
    std::shared_ptr<Listener> listener(new Listener(CbEvent::Begin, kind, type1, type2));
    listener->preHandler_ = std::move(handler);
    return listener;
}

}  // namespace engine::physics
