#pragma once
// A waterfall decoration: its picture with two particle streams running on the animation clock,
// the spray at its foot and the streaks falling down its face. Destroying it destroys both streams,
// which takes them off the clock and their particles out of their pools.

#include "engine/display/Sprite.h"
#include "game/particles/WaterfallParticle.h"
#include "game/particles/WaterfallParticleVert.h"
#include "game/tools/pool/ParticleSystem.h"

namespace engine::assets {
class AssetManager;
}

namespace game {

class Waterfall : public engine::display::Sprite {
public:
    using Spray = ParticleSystem<WaterfallParticle>;
    using Streaks = ParticleSystem<WaterfallParticleVert>;

    static constexpr double SPRAY_INTERVAL = 0.1, STREAK_INTERVAL = 0.2;

    // Both streams started, on the animation clock.
    explicit Waterfall(const engine::assets::AssetManager& assets);

    Spray& spray() const { return *spray_; }
    Streaks& streaks() const { return *streaks_; }

private:
    Spray* spray_;
    Streaks* streaks_;
};

}  // namespace game
