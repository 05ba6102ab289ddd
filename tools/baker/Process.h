#pragma once
// Runs an external tool (lame, sox, espeak-ng) without a shell, so file names need no quoting.
#include <string>
#include <vector>

namespace baker {

class Process {
public:
    // Throws BakeError naming `what` when the tool cannot start or exits with a failure.
    static void run(const std::vector<std::string>& argv, const std::string& what);
};

}  // namespace baker
