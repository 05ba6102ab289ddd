#pragma once
// Renders a sound recipe into 44.1 kHz stereo 16-bit samples; the same recipe always gives the
// same samples (noise comes from a seeded generator).
#include <cstdint>
#include <string>
#include <vector>

#include "tools/baker/SoundRecipe.h"

namespace baker {

class Synthesizer {
public:
    static constexpr int kRate = 44100;

    // Interleaved left/right samples.
    static std::vector<std::int16_t> render(const SoundRecipe& recipe);
    // A RIFF WAVE file of interleaved stereo 16-bit samples at kRate.
    static std::string wavFile(const std::vector<std::int16_t>& samples);

private:
    static void addNote(const Note& note, std::uint32_t seed, std::vector<double>& left,
                        std::vector<double>& right, bool loop);
};

}  // namespace baker
