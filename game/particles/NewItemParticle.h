#pragma once
// The rising sparkle of a newly unlocked choice in the garage and of a level pickup: a star born
// anywhere in a box around the emitter point, rising and spinning, that grows for about half a
// second and then shrinks away.

#include "game/particles/PictureParticle.h"

namespace game {

class NewItemParticle : public PictureParticle {
public:
    struct Params {
        // How far the box of birth points stretches sideways: 70 × wide units.
        double wide = 0;
        // Factors of the rising speed and of the life; 0 counts as 1.
        double height = 0;
        double time = 0;
    };

    static constexpr double LIFE = 1.8;

    NewItemParticle();

    void renew(const Params& params);
    void update(double dt) override;

private:
    Params params_;
    double rise_ = 0;  // vertical speed, units per second
    double spin_ = 0;  // radians per second
    double growing_ = 1;
};

}  // namespace game
