#include "tools/baker/SoundRecipe.h"

#include <cmath>
#include <sstream>

#include "tools/baker/BakeError.h"
#include "tools/baker/JsonFields.h"

namespace baker {

namespace {

#define NOTE_KEYS                                                                            \
    "wave", "freq", "to", "gain", "pan", "attack", "decay", "sustain", "release", "vibrato", \
        "lowpass", "duty"

Wave waveNamed(const std::string& name, const JsonFields& fields) {
    static const std::pair<const char*, Wave> kWaves[] = {{"sine", Wave::Sine},
                                                          {"triangle", Wave::Triangle},
                                                          {"square", Wave::Square},
                                                          {"saw", Wave::Saw},
                                                          {"noise", Wave::Noise}};
    for (const auto& [key, wave] : kWaves) {
        if (name == key) return wave;
    }
    fields.fail("unknown wave \"" + name + "\" (sine, triangle, square, saw, noise)");
}

double frequency(const JsonFields& fields, const char* key, double fallback) {
    if (!fields.has(key)) return fallback;
    const auto& value = fields.at(key);
    if (value.is_string())
        return SoundRecipe::noteFrequency(value.get<std::string>(), fields.where());
    return fields.requiredNumber(key);
}

// Reads the shared note fields over `base`.
Note noteFields(const JsonFields& f, Note base) {
    if (f.has("wave")) base.wave = waveNamed(f.text("wave", ""), f);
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
        const auto& v = f.at("vibrato");
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) {
            f.fail("\"vibrato\" must be [rate Hz, depth semitones]");
        }
        base.vibratoRate = v[0].get<double>();
        base.vibratoDepth = v[1].get<double>();
    }
    if (base.gain < 0 || base.attack < 0 || base.decay < 0 || base.release < 0 ||
        base.sustain < 0 || base.sustain > 1 || base.pan < -1 || base.pan > 1 || base.freq <= 0) {
        f.fail("gain, times and frequency must be positive, sustain in 0..1, pan in -1..1");
    }
    return base;
}

Note readNote(const nlohmann::json& json, const std::string& where) {
    JsonFields f(json, where, {"at", "dur", NOTE_KEYS});
    Note note = noteFields(f, Note{});
    note.at = f.number("at", 0);
    note.duration = f.number("dur", note.duration);
    if (note.at < 0 || note.duration <= 0) f.fail("\"at\" must be >= 0 and \"dur\" > 0");
    return note;
}

// A pattern of whitespace-separated steps: a note name starts a note, "." rests, "-" holds.
void readSequence(const nlohmann::json& json, const std::string& where, std::vector<Note>& out) {
    JsonFields f(json, where, {"at", "bpm", "step", "pattern", "repeat", NOTE_KEYS});
    Note base = noteFields(f, Note{});
    double stepSeconds = 60.0 / f.requiredNumber("bpm") * f.number("step", 1);
    if (stepSeconds <= 0) f.fail("\"bpm\" and \"step\" must be positive");
    double start = f.number("at", 0);
    int repeat = static_cast<int>(f.number("repeat", 1));
    std::istringstream pattern(f.text("pattern", ""));
    std::vector<std::string> steps;
    for (std::string step; pattern >> step;) steps.push_back(step);
    if (steps.empty()) f.fail("\"pattern\" is empty");
    std::size_t index = 0;
    for (int r = 0; r < repeat; ++r) {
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
                note.freq = SoundRecipe::noteFrequency(step, where);
                if (base.freqEnd > 0) note.freqEnd = note.freq * base.freqEnd / base.freq;
                out.push_back(note);
                holding = true;
            }
        }
    }
}

}  // namespace

double SoundRecipe::noteFrequency(const std::string& name, const std::string& source) {
    static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    std::size_t i = 0;
    if (name.empty() || name[0] < 'A' || name[0] > 'G') {
        throw BakeError(source + ": bad note name \"" + name + "\"");
    }
    int semitone = kSemitone[name[i++] - 'A'];
    if (i < name.size() && (name[i] == '#' || name[i] == 'b'))
        semitone += name[i++] == '#' ? 1 : -1;
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') {
        throw BakeError(source + ": bad note name \"" + name + "\"");
    }
    int octave = name[i] - '0';
    int fromA4 = semitone - 9 + (octave - 4) * 12;
    return 440.0 * std::pow(2.0, fromA4 / 12.0);
}

SoundRecipe SoundRecipe::parse(const std::string& json, const std::string& source) {
    nlohmann::json root = JsonFields::parse(json, source);
    JsonFields f(root, source, {"length", "loop", "gain", "seed", "bitrate", "notes", "sequences"});
    SoundRecipe recipe;
    recipe.length = f.number("length", 0);
    recipe.loop = f.flag("loop", false);
    recipe.gain = f.number("gain", recipe.gain);
    recipe.seed = static_cast<std::uint32_t>(f.number("seed", 1));
    recipe.bitrate = static_cast<int>(f.number("bitrate", recipe.bitrate));
    if (recipe.loop && recipe.length <= 0) f.fail("a loop needs its \"length\"");
    if (f.has("notes")) {
        const auto& notes = f.at("notes");
        if (!notes.is_array()) f.fail("\"notes\" must be a list");
        for (std::size_t i = 0; i < notes.size(); ++i) {
            recipe.notes.push_back(readNote(notes[i], source + " note " + std::to_string(i)));
        }
    }
    if (f.has("sequences")) {
        const auto& sequences = f.at("sequences");
        if (!sequences.is_array()) f.fail("\"sequences\" must be a list");
        for (std::size_t i = 0; i < sequences.size(); ++i) {
            readSequence(sequences[i], source + " sequence " + std::to_string(i), recipe.notes);
        }
    }
    if (recipe.notes.empty()) f.fail("a recipe needs \"notes\" or \"sequences\"");
    return recipe;
}

}  // namespace baker
