#pragma once
// A drop flung from the brush or the pencil: it falls, swells for half a second and then shrinks,
// and shows only after its first tenth of a second.

#include "game/particles/PaintParticle.h"

namespace game {

class BrushParticle : public PaintParticle {
public:
    BrushParticle();

private:
    void born() override;
    void fly(double dt) override;
};

}  // namespace game
