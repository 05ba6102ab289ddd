#pragma once
// The top of the finish arch: its picture, two confetti emitters that stand still until the car
// finishes (the second mirrored), and the star bursts that the finish throws up around it.

#include "engine/display/Sprite.h"
#include "engine/render/Point.h"
#include "engine/render/Texture.h"
#include "game/particles/FinalParticle.h"
#include "game/tools/pool/ParticleSystem.h"

namespace engine::assets {
class AssetManager;
}

namespace game {

class FinishTop : public engine::display::Sprite {
public:
    using Confetti = ParticleSystem<FinalParticle>;

    static constexpr double CONFETTI_INTERVAL = 0.08;
    static constexpr int BURST_STARS = 16;
    static constexpr double BURST_SPEED = 140;

    // Puts both emitters on the animation clock, not started.
    explicit FinishTop(const engine::assets::AssetManager& assets);

    Confetti& part1() const { return *part1_; }
    Confetti& part2() const { return *part2_; }

    // A ring of stars of `texture` flying out from `offset` off the second emitter's place.
    void burst(const engine::render::Texture& texture, engine::render::Point offset);

private:
    Confetti* addConfetti();

    Confetti* part1_;
    Confetti* part2_;
};

}  // namespace game
