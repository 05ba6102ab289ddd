/*
 * Writes lines to standard error, printing by explicit length because a string_view need not be
 * null-terminated.
 */
#include "engine/log/Log.h"

#include <cstdio>
#include <string>

namespace engine {

void log(std::string_view tag, std::string_view text) {
    logLine("[" + std::string(tag) + "] " + std::string(text));
}

void logLine(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
}

}  // namespace engine
