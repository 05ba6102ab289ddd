#pragma once
// The spray at a waterfall's foot: a white drop that drifts out from the emitter, grows, then
// shrinks from 1.3 s of life left, and goes back to its pool after about 1.4 s.

#include "game/particles/PictureParticle.h"

namespace game {

class WaterfallParticle : public PictureParticle {
public:
    // The spray takes no parameters.
    struct Params {};

    static constexpr double LIFE = 2;
    static constexpr double SHRINK_BELOW = 1.3;  // seconds of life left

    WaterfallParticle();

    void renew(const Params& params);
    void update(double dt) override;

private:
    double speedX_ = 0, speedY_ = 0;  // points per second
};

}  // namespace game
