#pragma once
// Bakes the sources folder into the application folder. A unit is rebuilt only when the digest of
// its inputs changed or one of its outputs is missing; outputs of units that no longer exist are
// removed. Failing units are all reported, each naming its source.
#include <string>
#include <vector>

#include "tools/baker/BakeOptions.h"

namespace baker {

struct BakeReport {
    std::vector<std::string> built;  // unit ids, in plan order
    std::vector<std::string> skipped;
};

class Baker {
public:
    explicit Baker(BakeOptions options) : options_(std::move(options)) {}

    // Throws BakeError listing every failure after the other units were baked.
    BakeReport run();

private:
    BakeOptions options_;
};

}  // namespace baker
