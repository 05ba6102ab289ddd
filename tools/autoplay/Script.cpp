/*
 * Reads a driving script line by line into actions, kept in file order and not sorted by distance.
 * parseScript() strips comments and blank lines, parseLine() checks one action against the verb
 * table, and its errors are thrown again with the file name and line number in front. One bad line
 * rejects the whole script.
 */
#include "tools/autoplay/Script.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace autoplay {

namespace {

struct Verb {
    const char* name;
    Action::Kind kind;
    bool takesSeconds;
    bool secondsMayBeZero;
};

// The table drives both the parsing and the usage messages; a new kind of action also needs its
// case in Driver::fire().
constexpr Verb VERBS[] = {
    {"jump", Action::Kind::Jump, false, false},
    {"reverse", Action::Kind::Reverse, true, false},
    {"jumps", Action::Kind::Jumps, true, true},
};

const Verb* findVerb(const std::string& word) {
    for (const Verb& verb : VERBS)
        if (word == verb.name) return &verb;
    return nullptr;
}

// The next word of `words` as a finite number, or false.
bool readNumber(std::istringstream& words, double& out) {
    std::string word;
    if (!(words >> word)) return false;
    std::size_t used = 0;
    try {
        // stod stops at the first character it cannot use, so "12px" gives 12 with 2 characters
        // used and is refused below. It also accepts "inf" and "nan", hence the isfinite test.
        out = std::stod(word, &used);
    } catch (const std::exception&) {
        return false;
    }
    return used == word.size() && std::isfinite(out);
}

// The action of one comment-free line that is not blank; a message when it is none.
Action parseLine(const std::string& line) {
    std::istringstream words(line);
    std::string word;
    words >> word;
    const Verb* verb = findVerb(word);
    if (!verb) throw ScriptError("unknown action \"" + word + "\"");
    Action action{verb->kind, 0, 0};
    const std::string usage =
        std::string("expected \"") + verb->name + (verb->takesSeconds ? " X S\"" : " X\"");
    if (!readNumber(words, action.x)) throw ScriptError(usage);
    if (verb->takesSeconds && !readNumber(words, action.seconds)) throw ScriptError(usage);
    if (words >> word) throw ScriptError(usage + ", found \"" + word + "\" after it");
    // A jump takes no seconds and passes with its 0. "reverse 300 0" is refused, while "jumps 300
    // 0" is valid and stops the taps.
    if (action.seconds < 0 ||
        (verb->takesSeconds && !verb->secondsMayBeZero && action.seconds == 0))
        throw ScriptError(std::string(verb->name) + ": S must be " +
                          (verb->secondsMayBeZero ? "0 or more" : "more than 0"));
    return action;
}

}  // namespace

Script parseScript(std::istream& in, const std::string& name) {
    Script script;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Without a '#', find gives npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        // The \r lets blank lines with Windows line endings pass as blank.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        try {
            script.push_back(parseLine(line));
        } catch (const ScriptError& error) {
            throw ScriptError(name + ":" + std::to_string(number) + ": " + error.what());
        }
    }
    return script;
}

Script loadScript(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        // Only a missing file means an empty script; one that exists but does not open is an
        // error, so a level is not silently driven on gas alone.
        if (!std::filesystem::exists(file)) return {};
        throw ScriptError(file.string() + ": cannot be read");
    }
    return parseScript(in, file.string());
}

}  // namespace autoplay
