#pragma once
// A rocket's smoke puff: grows slowly and shrinks from 1.2 s of life left.

#include "game/particles/ExhaustParticle.h"

namespace game {

class RocketParticle : public ExhaustParticle {
public:
    RocketParticle() : ExhaustParticle({.texture = "dust1", .growth = 0.2, .shrinkBelow = 1.2}) {}
};

}  // namespace game
