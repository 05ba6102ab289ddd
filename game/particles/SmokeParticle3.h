#pragma once
// A smoke puff of the chrome and striped pipes: shrinks from 1 s of life left.

#include "game/particles/ExhaustParticle.h"

namespace game {

class SmokeParticle3 : public ExhaustParticle {
public:
    SmokeParticle3() : ExhaustParticle({.texture = "dust1", .growth = 0.5, .shrinkBelow = 1.0}) {}
};

}  // namespace game
