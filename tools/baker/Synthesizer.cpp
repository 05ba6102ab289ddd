/*
 * Mixes a recipe's notes into two buffers of doubles, one per channel, and turns them into 16-bit
 * samples. render fixes the length, lets addNote add each note on top of the others, and applies
 * the recipe's gain and the limiter only to the finished sum. A note's sample is its oscillator
 * value, filtered, then shaped by the envelope and panned. wavFile puts a header before such
 * samples.
 */
#include "tools/baker/Synthesizer.h"

#include <algorithm>
#include <cmath>

namespace baker {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// An attack or decay of 0 fails its test, so nothing is divided by 0. With attack 0.005, decay
// 0.05 and sustain 0.7, the level at 0.03 s is 1 - 0.3 * 0.025 / 0.05 = 0.85.
double heldLevel(const Note& n, double t) {
    if (t < n.attack) return t / n.attack;
    if (t < n.attack + n.decay) return 1 - (1 - n.sustain) * (t - n.attack) / n.decay;
    return n.sustain;
}

// Attack, decay and sustain over the held time; then the level reached fades over the release.
double envelope(const Note& n, double t) {
    if (t <= n.duration) return heldLevel(n, t);
    if (n.release <= 0) return 0;
    return heldLevel(n, n.duration) * std::max(0.0, 1 - (t - n.duration) / n.release);
}

double oscillator(Wave wave, double phase, double duty, std::uint32_t& noise) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Wave::Triangle:
            return 1 - 4 * std::abs(phase - 0.5);
        case Wave::Square:
            return phase < duty ? 0.8 : -0.8;
        case Wave::Saw:
            return 2 * phase - 1;
        case Wave::Noise:
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            return static_cast<double>(noise) / 2147483648.0 - 1;
    }
    return 0;
}

// A gentle limiter: unchanged below 0.8, then bending smoothly towards 1.
double limit(double x) {
    constexpr double knee = 0.8;
    double a = std::abs(x);
    if (a <= knee) return x;
    // 1.0 becomes 0.8 + 0.2 * tanh(1) = 0.952. The result never passes 1, so it fits 16 bits after
    // scaling by 32767.
    double bent = knee + (1 - knee) * std::tanh((a - knee) / (1 - knee));
    return x < 0 ? -bent : bent;
}

std::size_t sampleCount(const SoundRecipe& recipe) {
    double seconds = recipe.length;
    if (seconds <= 0) {
        for (const Note& n : recipe.notes)
            seconds = std::max(seconds, n.at + n.duration + n.release);
    }
    return static_cast<std::size_t>(std::ceil(seconds * Synthesizer::kRate));
}

}  // namespace

void Synthesizer::addNote(const Note& note, std::uint32_t seed, std::vector<double>& left,
                          std::vector<double>& right, bool loop) {
    std::size_t total = left.size();
    auto start = static_cast<std::size_t>(std::llround(note.at * kRate));
    auto length = static_cast<std::size_t>(std::ceil((note.duration + note.release) * kRate));
    // pan -1, 0 and 1 give 0, 45 and 90 degrees; in the middle each side gets 0.707 of the gain.
    double panAngle = (note.pan + 1) * kTwoPi / 8;  // equal-power pan
    double gainL = note.gain * std::cos(panAngle), gainR = note.gain * std::sin(panAngle);
    double smoothing = note.lowpass > 0 ? 1 - std::exp(-kTwoPi * note.lowpass / kRate) : 1;
    double phase = 0, filtered = 0;
    std::uint32_t noise = seed * 2654435761u + 12345u;
    // The xorshift steps in oscillator would stay at 0 forever.
    if (noise == 0) noise = 1;
    for (std::size_t i = 0; i < length; ++i) {
        std::size_t at = start + i;
        // Past the end a note is cut, or in a loop wraps onto the start: with 100 samples,
        // position 130 lands on 30.
        if (at >= total && !loop) break;
        double t = static_cast<double>(i) / kRate;
        // The pitch glides by ratio: halfway from 440 to 880 it is 622 Hz. It stays at the end
        // pitch during the release.
        double glide = note.freqEnd > 0
                           ? std::pow(note.freqEnd / note.freq, std::min(t / note.duration, 1.0))
                           : 1;
        double vibrato =
            note.vibratoDepth > 0
                ? std::pow(2.0, note.vibratoDepth * std::sin(kTwoPi * note.vibratoRate * t) / 12)
                : 1;
        // Phase is summed step by step, so a changing frequency bends the wave without jumps.
        phase += note.freq * glide * vibrato / kRate;
        phase -= std::floor(phase);
        filtered += smoothing * (oscillator(note.wave, phase, note.duty, noise) - filtered);
        double value = filtered * envelope(note, t);
        left[at % total] += value * gainL;
        right[at % total] += value * gainR;
    }
}

std::vector<std::int16_t> Synthesizer::render(const SoundRecipe& recipe) {
    // At least one frame, since addNote takes indices modulo the buffer size.
    std::size_t count = std::max<std::size_t>(sampleCount(recipe), 1);
    std::vector<double> left(count, 0.0), right(count, 0.0);
    for (std::size_t i = 0; i < recipe.notes.size(); ++i) {
        addNote(recipe.notes[i], recipe.seed + static_cast<std::uint32_t>(i), left, right,
                recipe.loop);
    }
    std::vector<std::int16_t> samples(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        samples[2 * i] =
            static_cast<std::int16_t>(std::lround(limit(left[i] * recipe.gain) * 32767));
        samples[2 * i + 1] =
            static_cast<std::int16_t>(std::lround(limit(right[i] * recipe.gain) * 32767));
    }
    return samples;
}

std::string Synthesizer::wavFile(const std::vector<std::int16_t>& samples) {
    std::string out;
    // WAV fields are little-endian; the shifts give that order on any host.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto u16 = [&](std::uint16_t v) {
        out += static_cast<char>(v & 0xFF);
        out += static_cast<char>(v >> 8);
    };
    auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out += "RIFF";
    // Counts the bytes after this field: 4 for WAVE, 24 for the fmt chunk and 8 for the data
    // header, then the samples.
    u32(36 + dataBytes);
    out += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(2);
    u32(kRate);
    u32(kRate * 4);
    u16(4);
    u16(16);
    out += "data";
    u32(dataBytes);
    for (std::int16_t s : samples) u16(static_cast<std::uint16_t>(s));
    return out;
}

}  // namespace baker
