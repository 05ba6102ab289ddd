#pragma once
// The exhaust of the add-on items on the driving car: one emitter per item type, made the first
// time a scene starts with such an item on the car and kept for the run, moved with the car body
// and emitting faster as the engine's power rises. It also switches the flames of the items that
// carry one. Made once by the root.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Handle.h"
#include "engine/display/Keeper.h"
#include "engine/display/Sprite.h"
#include "engine/render/Point.h"
#include "game/particles/ExhaustParticle.h"
#include "game/tools/pool/ParticleEmitter.h"
#include "game/utils/IParticleItem.h"

namespace engine::physics {
class Body;
}

namespace game {

class ParticlesManager {
public:
    // The emitter of one item type.
    struct ParticleParams {
        std::string type;
        // Kept here while detached, so that it outlives the planes of a scene.
        engine::display::Keeper<ParticleEmitter> system;
        // The item's emission point from the car body's origin, negated and scaled, unturned.
        engine::render::Point position;
        // The item's seconds between two puffs at power 1, if it gives them.
        std::optional<double> freq;
        // Hands the emitter the parameters of the puffs it emits from now on.
        std::function<void(const ExhaustParticle::Params&)> setParams;
    };

    static constexpr double FIRST_INTERVAL = 0.05;
    static constexpr double DEFAULT_FREQ = 0.5;

    // The physics body the emitters follow; set by the level run and the garage.
    std::weak_ptr<engine::physics::Body> carbody;

    // A scene starts: detaches every emitter, then attaches on top of `container` the emitters of
    // the items on the car in `itemsHolder` (the car body's coordinates at scale 1), shown at the
    // car's `scale`, and turns the flames found off.
    void arange(engine::display::Sprite& itemsHolder, engine::display::Sprite& container,
                double scale);
    // One frame: every emitter moves to its item's point on the car body and emits at a rate and
    // speed that follow the engine's `power`.
    void update(double power);
    // Passes "on" or "off" to the flames found at the last scene start that are still there.
    void flamesTurn(std::string_view state);
    // Takes every emitter off the animation clock and out of its container; its particles wait
    // with it until it is attached again.
    void clearParticles();

    const std::vector<ParticleParams>& emmits() const { return emmits_; }

private:
    struct Flame {
        engine::anim::Handle<engine::display::DisplayObject> display;
        IParticleItem* item;
    };

    void add(const IParticleItem& item, ExhaustKind kind, engine::render::Point position,
             engine::display::Sprite& container);
    static void attach(ParticleParams& record, engine::display::Sprite& container);

    std::vector<ParticleParams> emmits_;
    std::vector<Flame> flames_;
};

}  // namespace game
