#pragma once
// Interaction and pre-collision listeners between two callback types.

#include <functional>
#include <memory>

#include "engine/physics/CbEvent.h"
#include "engine/physics/CbType.h"
#include "engine/physics/InteractionCallback.h"
#include "engine/physics/InteractionType.h"
#include "engine/physics/PreCallback.h"

namespace engine::physics {

/// A listener pairs two callback types for one kind of interaction. Interaction listeners fire on
/// begin, ongoing or end, after the step (so a collision's begin already knows its impulse); a
/// begin fires once per episode however many shape pairs of the two sides touch. Pre-collision
/// listeners are pure: they decide once when a shape pair first touches, inside the step, and the
/// decision lasts until that pair parts. A listener is immutable and may serve several spaces.
class Listener {
public:
    using Handler = std::function<void(const InteractionCallback&)>;
    using PreHandler = std::function<PreFlag(const PreCallback&)>;

    static std::shared_ptr<Listener> interaction(CbEvent event, InteractionType kind, CbType type1,
                                                 CbType type2, Handler handler);
    static std::shared_ptr<Listener> preCollision(InteractionType kind, CbType type1, CbType type2,
                                                  PreHandler handler);

    bool isPre() const { return static_cast<bool>(preHandler_); }
    CbEvent event() const { return event_; }
    InteractionType kind() const { return kind_; }
    CbType type1() const { return type1_; }
    CbType type2() const { return type2_; }
    bool accepts(InteractionType kind) const {
        return kind_ == InteractionType::Any || kind_ == kind;
    }

    void call(const InteractionCallback& callback) const { handler_(callback); }
    PreFlag decide(const PreCallback& callback) const { return preHandler_(callback); }

private:
    Listener(CbEvent event, InteractionType kind, CbType type1, CbType type2)
        : event_(event), kind_(kind), type1_(type1), type2_(type2) {}

    CbEvent event_;
    InteractionType kind_;
    CbType type1_;
    CbType type2_;
    Handler handler_;
    PreHandler preHandler_;
};

}  // namespace engine::physics
