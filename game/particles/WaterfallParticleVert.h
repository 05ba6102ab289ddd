#pragma once
// A streak of a waterfall: a thin white line born somewhere along the fall that drops and
// stretches for 1 s, then goes back to its pool.

#include "game/particles/PictureParticle.h"

namespace game {

class WaterfallParticleVert : public PictureParticle {
public:
    // The streaks take no parameters.
    struct Params {};

    static constexpr double LIFE = 1;
    static constexpr double FALL_SPEED = 150;  // points per second

    WaterfallParticleVert();

    void renew(const Params& params);
    void update(double dt) override;
};

}  // namespace game
