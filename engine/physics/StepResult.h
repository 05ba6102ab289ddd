#pragma once
// How one step of a space went.

#include <string>

namespace engine::physics {

/// How a step went. A failed step names what went wrong; the space stays usable.
struct StepResult {
    bool ok = true;
    std::string error;

    explicit operator bool() const { return ok; }
};

}  // namespace engine::physics
