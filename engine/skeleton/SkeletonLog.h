#pragma once
// The skeleton runtime's one-line reports of faults (broken packs, unknown
// names), on the standard error stream.

#include <cstdio>
#include <string>

namespace engine::skeleton {

inline void logLine(const std::string& text) {
    std::fprintf(stderr, "[skeleton] %s\n", text.c_str());
}

}  // namespace engine::skeleton
