#pragma once
// A level's driving script: what the autoplay driver does, in file order, as the car reaches
// given distances from its start. Read from a plain-text file of one action a line.

#include <filesystem>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace autoplay {

struct Action {
    enum class Kind {
        Jump,     // tap jump once (the button ignores taps until 0.6 s after the last one)
        Reverse,  // release gas, hold reverse `seconds`, then gas again
        Jumps,    // tap jump at once and then every `seconds`; 0 stops the taps
    };
    Kind kind;
    double x;            // points driven to the right of the start at which it fires
    double seconds = 0;  // the reverse hold or the jump interval
    bool operator==(const Action&) const = default;
};

using Script = std::vector<Action>;

// A line that is no action: the message names the file and the line.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads "jump X", "reverse X S" and "jumps X S" lines; `#` starts a comment and blank lines are
// skipped. `name` is the file name the errors give.
Script parseScript(std::istream& in, const std::string& name);

// The script in `file`; a file that does not exist is an empty script (gas only).
Script loadScript(const std::filesystem::path& file);

}  // namespace autoplay
