#pragma once
// The vertex program of a water or lava surface band: it lifts and lowers every vertex by a sine
// of its x in the band's own space, so that a wave runs along the surface; colours and texture
// coordinates pass through to the standard fragment program.

#include "engine/render/Program.h"

namespace engine::render {

class RippleVertexShader : public Program {
public:
    static constexpr double FREQUENCY = 0.05;  // radians per point along the band
    static constexpr double AMPLITUDE = 3;     // points up and down
    static constexpr double PHASE_MS = 200;    // milliseconds per radian of phase

    RippleVertexShader();

    // The constants of a draw at `millis` of running time: phase, frequency, amplitude, 1. The
    // phase is reduced to one turn so that it stays exact in single precision.
    static Constants constantsAt(double millis);
};

}  // namespace engine::render
