#pragma once
// A puff of spray from a can: it flies straight, grows to twice its picture and fades out over
// its last half second.

#include "game/particles/PaintParticle.h"

namespace game {

class SprayParticle : public PaintParticle {
public:
    SprayParticle();

private:
    void born() override;
    void fly(double dt) override;
};

}  // namespace game
