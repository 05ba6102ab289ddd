#pragma once
// The one failure of a strict JSON read; its message is "source: key path: what is wrong".

#include <stdexcept>

namespace engine::json {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine::json
