/*
 * Supplies a vertex shader that shifts y by a sine of x, and packs the numbers driving it into the
 * first of the program's four constants.
 */
#include "engine/render/RippleVertexShader.h"

#include <cmath>
#include <numbers>

namespace engine::render {

namespace {

// uConstants[0] = (phase, frequency, amplitude, 1); y moves by amplitude * sin(phase + f * x).
const char* kRippleVertex = R"(
attribute vec2 aPosition;
attribute vec2 aTexCoord;
attribute vec4 aColor;
uniform mat4 uMvp;
uniform vec4 uConstants[4];
varying vec2 vTexCoord;
varying vec4 vColor;
void main() {
    vec4 wave = uConstants[0];
    float lift = wave.z * sin(wave.x + wave.y * aPosition.x);
    vTexCoord = aTexCoord;
    vColor = aColor;
    gl_Position = uMvp * vec4(aPosition.x, aPosition.y + lift, 0.0, wave.w);
}
)";

}  // namespace

RippleVertexShader::RippleVertexShader()
    : Program(kRippleVertex, Program::standardFragmentSource()) {}

Program::Constants RippleVertexShader::constantsAt(double millis) {
    // At 2000 ms the quotient is 10 radians, which reduces to about 3.72.
    const double phase = std::fmod(millis / PHASE_MS, 2 * std::numbers::pi);
    // The shader uses the last value as the w of the position, so it must be 1.
    return {float(phase), float(FREQUENCY), float(AMPLITUDE), 1};
}

}  // namespace engine::render
