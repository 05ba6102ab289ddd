/*
 * Turns a recipe's JSON into one flat list of notes. parse reads the global settings, then the
 * single notes, then the sequences; readNote and readSequence both take their shared fields from
 * noteFields, which starts from the defaults of Note and refuses values out of range. A sequence
 * is unrolled step by step into ordinary notes, so the synthesizer needs to know nothing of
 * patterns. Pitches may be written as numbers in Hz or as note names, which noteFrequency
 * converts.
 */
#include "tools/baker/SoundRecipe.h"

#include <cmath>
#include <sstream>

#include "engine/json/Document.h"
#include "tools/baker/BakeError.h"

namespace baker {

namespace {

using engine::json::Value;

// The keys noteFields reads, listed once for notes and sequences; a new shared field needs its key
// here too, or it is refused as unknown.
#define NOTE_KEYS                                                                            \
    "wave", "freq", "to", "gain", "pan", "attack", "decay", "sustain", "release", "vibrato", \
        "lowpass", "duty"

Wave waveNamed(const Value& value) {
    std::string name = value.text();
    static const std::pair<const char*, Wave> kWaves[] = {{"sine", Wave::Sine},
                                                          {"triangle", Wave::Triangle},
                                                          {"square", Wave::Square},
                                                          {"saw", Wave::Saw},
                                                          {"noise", Wave::Noise}};
    for (const auto& [key, wave] : kWaves) {
        if (name == key) return wave;
    }
    value.fail("unknown wave \"" + name + "\" (sine, triangle, square, saw, noise)");
}

double frequency(const Value& fields, const char* key, double fallback) {
    auto value = fields.find(key);
    if (!value) return fallback;
    // A string is a note name and a number is Hz, so "A4" and 440 mean the same.
    if (value->raw().is_string()) return SoundRecipe::noteFrequency(value->text(), value->where());
    return value->number();
}

// Reads the shared note fields over `base`.
Note noteFields(const Value& f, Note base) {
    if (auto wave = f.find("wave")) base.wave = waveNamed(*wave);
    base.freq = frequency(f, "freq", base.freq);
    base.freqEnd = frequency(f, "to", base.freqEnd);
    base.gain = f.number("gain", base.gain);
    base.pan = f.number("pan", base.pan);
    base.attack = f.number("attack", base.attack);
    base.decay = f.number("decay", base.decay);
    base.sustain = f.number("sustain", base.sustain);
    base.release = f.number("release", base.release);
    base.lowpass = f.number("lowpass", base.lowpass);
    base.duty = f.number("duty", base.duty);
    if (f.has("vibrato")) {
        Value vibrato = f.array("vibrato");
        std::vector<Value> v = vibrato.elements();
        if (v.size() != 2) vibrato.fail("expected [rate Hz, depth semitones]");
        base.vibratoRate = v[0].number();
        base.vibratoDepth = v[1].number();
    }
    if (base.gain < 0 || base.attack < 0 || base.decay < 0 || base.release < 0 ||
        base.sustain < 0 || base.sustain > 1 || base.pan < -1 || base.pan > 1 || base.freq <= 0) {
        f.fail("gain, times and frequency must be positive, sustain in 0..1, pan in -1..1");
    }
    return base;
}

Note readNote(const Value& json) {
    Value f = json.keys({"at", "dur", NOTE_KEYS});
    Note note = noteFields(f, Note{});
    note.at = f.number("at", 0);
    note.duration = f.number("dur", note.duration);
    if (note.at < 0 || note.duration <= 0) f.fail("\"at\" must be >= 0 and \"dur\" > 0");
    return note;
}

// A pattern of whitespace-separated steps: a note name starts a note, "." rests, "-" holds.
void readSequence(const Value& json, std::vector<Note>& out) {
    // dur is no key of a sequence: the steps set the lengths. With steps of 0.25 s, "A4 - . C5"
    // gives A4 at 0 for 0.5 s and C5 at 0.75 for 0.25 s.
    Value f = json.keys({"at", "bpm", "step", "pattern", "repeat", NOTE_KEYS});
    Note base = noteFields(f, Note{});
    // bpm 120 with step 0.5 gives 60 / 120 * 0.5 = 0.25 seconds a step.
    double stepSeconds = 60.0 / f.number("bpm") * f.number("step", 1);
    if (stepSeconds <= 0) f.fail("\"bpm\" and \"step\" must be positive");
    double start = f.number("at", 0);
    int repeat = static_cast<int>(f.number("repeat", 1));
    std::istringstream pattern(f.text("pattern", ""));
    std::vector<std::string> steps;
    for (std::string step; pattern >> step;) steps.push_back(step);
    if (steps.empty()) f.fail("\"pattern\" is empty");
    // Counts on across the repeats, so the second pass of a 4-step pattern starts at step 4.
    std::size_t index = 0;
    for (int r = 0; r < repeat; ++r) {
        // A hold needs a note started in this pass. Without this, a leading "-" would lengthen a
        // note of the previous pass or call back() on an empty list.
        bool holding = false;
        for (const std::string& step : steps) {
            double at = start + stepSeconds * static_cast<double>(index++);
            if (step == "-") {
                if (holding) out.back().duration += stepSeconds;
            } else if (step == ".") {
                holding = false;
            } else {
                Note note = base;
                note.at = at;
                note.duration = stepSeconds;
                note.freq = SoundRecipe::noteFrequency(step, f.at("pattern").where());
                // The glide keeps its ratio rather than its end pitch: freq 440 with to 220 halves
                // each note, so C5 goes from 523.25 to 261.63 Hz.
                if (base.freqEnd > 0) note.freqEnd = note.freq * base.freqEnd / base.freq;
                out.push_back(note);
                holding = true;
            }
        }
    }
}

}  // namespace

// Counts semitones from A4 and doubles the frequency every 12. Eb3 is 4 - 1 = 3 from C, then 3 - 9
// - 12 = -18 from A4, which gives 155.56 Hz.
double SoundRecipe::noteFrequency(const std::string& name, const std::string& source) {
    static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    std::size_t i = 0;
    if (name.empty() || name[0] < 'A' || name[0] > 'G') {
        throw BakeError(source + ": bad note name \"" + name + "\"");
    }
    int semitone = kSemitone[name[i++] - 'A'];
    if (i < name.size() && (name[i] == '#' || name[i] == 'b'))
        semitone += name[i++] == '#' ? 1 : -1;
    // Exactly one octave digit from 0 to 8 must remain, so "C", "C9" and "C10" fail.
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') {
        throw BakeError(source + ": bad note name \"" + name + "\"");
    }
    int octave = name[i] - '0';
    int fromA4 = semitone - 9 + (octave - 4) * 12;
    return 440.0 * std::pow(2.0, fromA4 / 12.0);
}

SoundRecipe SoundRecipe::parse(const std::string& json, const std::string& source) {
    engine::json::Document document = engine::json::Document::parse(json, source);
    Value f =
        document.root().keys({"length", "loop", "gain", "seed", "bitrate", "notes", "sequences"});
    SoundRecipe recipe;
    recipe.length = f.number("length", 0);
    recipe.loop = f.boolean("loop", false);
    recipe.gain = f.number("gain", recipe.gain);
    recipe.seed = static_cast<std::uint32_t>(f.number("seed", 1));
    recipe.bitrate = static_cast<int>(f.number("bitrate", recipe.bitrate));
    if (recipe.loop && recipe.length <= 0) f.fail("a loop needs its \"length\"");
    // The order counts: the synthesizer derives a note's noise seed from its place in this list.
    for (const Value& note : f.elements("notes")) recipe.notes.push_back(readNote(note));
    for (const Value& sequence : f.elements("sequences")) readSequence(sequence, recipe.notes);
    if (recipe.notes.empty()) f.fail("a recipe needs \"notes\" or \"sequences\"");
    return recipe;
}

}  // namespace baker
