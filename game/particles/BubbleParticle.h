#pragma once
// A bubble of the bubble pipes: grows fast and shrinks from 1.3 s of life left.

#include "game/particles/ExhaustParticle.h"

namespace game {

class BubbleParticle : public ExhaustParticle {
public:
    BubbleParticle() : ExhaustParticle({.texture = "dust5", .growth = 0.8, .shrinkBelow = 1.3}) {}
};

}  // namespace game
