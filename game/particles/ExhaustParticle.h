#pragma once
// The base of the exhaust puffs that the add-on items on a driving car leave behind: born at the
// emitter point, a puff flies towards decreasing x and rises, grows with the engine's speed and
// shrinks again late in its life of 1.5 s. The kinds differ in picture and growth.

#include <string>

#include "game/particles/PictureParticle.h"

namespace game {

class ExhaustParticle : public PictureParticle {
public:
    struct Params {
        // The engine's speed at the puff's birth: it grows by growth × speed / 10 per second.
        double speed = 0;
    };
    // What sets one kind apart.
    struct Look {
        std::string texture;
        double growth;       // scale per second and per unit of speed / 10
        double shrinkBelow;  // seconds of life left from which the puff shrinks
    };

    static constexpr double LIFE = 1.5;

    void renew(const Params& params);
    void update(double dt) override;

protected:
    explicit ExhaustParticle(Look look);

private:
    Look look_;
    Params params_;
    double rise_ = 0;     // vertical speed, units per second
    double growing_ = 1;  // +1 while growing, -1 while shrinking
};

}  // namespace game
