#pragma once
// A piece of the finish confetti: thrown sideways and upwards from the emitter point, it falls
// under a gravity that grows with the frame time and ends after 1 s. Each piece keeps one of the
// five confetti pictures, drawn when it is made, for all its lives.

#include "game/particles/PictureParticle.h"

namespace game {

class FinalParticle : public PictureParticle {
public:
    // The confetti takes no parameters.
    struct Params {};

    static constexpr double LIFE = 1;

    FinalParticle();

    void renew(const Params& params);
    void update(double dt) override;

private:
    double speedX_ = 0, speedY_ = 0;  // units per 1/60 s
};

}  // namespace game
