#pragma once
// The one failure type of the baker: its message names the source or tool at fault. A fault read
// in a JSON source is an engine::json::Error, named the same way, until Baker::run reports it.
#include <stdexcept>
#include <string>

namespace baker {

class BakeError : public std::runtime_error {
public:
    explicit BakeError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace baker
