#pragma once
// A sound recipe read from its JSON source: notes (tones or noise with an envelope) and note
// sequences, flattened into one list of notes.
#include <cstdint>
#include <string>
#include <vector>

namespace baker {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

struct Note {
    double at = 0;          // start, seconds
    double duration = 0.2;  // held time, seconds; the release follows it
    Wave wave = Wave::Sine;
    double freq = 440;   // Hz at the start
    double freqEnd = 0;  // Hz at the end of the held time (0: no glide)
    double gain = 0.5;
    double pan = 0;  // -1 left .. 1 right
    double attack = 0.005;
    double decay = 0.05;
    double sustain = 0.7;  // level after the decay, 0..1
    double release = 0.08;
    double vibratoRate = 0;   // Hz
    double vibratoDepth = 0;  // semitones
    double lowpass = 0;       // one-pole cutoff in Hz (0: none)
    double duty = 0.5;        // square wave high fraction
};

struct SoundRecipe {
    double length = 0;  // seconds; 0: up to the end of the last release
    bool loop = false;  // the tail past `length` wraps onto the start
    double gain = 0.8;
    std::uint32_t seed = 1;
    int bitrate = 128;  // kbit/s of MP3 output
    std::vector<Note> notes;

    // Throws engine::json::Error for unknown keys and wrong types, BakeError for bad note names;
    // both name the source and the key path.
    static SoundRecipe parse(const std::string& json, const std::string& source);
    // "A4" = 440 Hz; "C#5", "Eb3"; throws BakeError for anything else.
    static double noteFrequency(const std::string& name, const std::string& source);
};

}  // namespace baker
