#pragma once
// A soot puff of the rusty pipe: grows fast and shrinks from 1.3 s of life left.

#include "game/particles/ExhaustParticle.h"

namespace game {

class BlackParticle : public ExhaustParticle {
public:
    BlackParticle() : ExhaustParticle({.texture = "dust3", .growth = 0.8, .shrinkBelow = 1.3}) {}
};

}  // namespace game
