#pragma once
// One independently rebuilt piece of the bake: the files its result depends on, the files it
// writes (relative to the application folder) and the work that makes them.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace baker {

// Output path (relative, "/"-separated) to its bytes.
using BakeOutputs = std::map<std::string, std::string>;

struct BakeUnit {
    std::string id;                             // e.g. "atlas 01", "sound audio/Dovana.mp3"
    std::vector<std::filesystem::path> inputs;  // their bytes decide whether to rebuild
    std::vector<std::string> outputs;
    // Gets a scratch folder of its own; returns the bytes of every output.
    std::function<BakeOutputs(const std::filesystem::path& work)> build;
};

}  // namespace baker
