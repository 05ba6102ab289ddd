/*
 * Passes debug lines to one replaceable sink and writes numbers in the log's text form.
 */
#include "game/log.h"

#include <cstdio>

namespace game {

std::function<void(const std::string&)>& debugSink() {
    static std::function<void(const std::string&)> sink = [](const std::string& line) {
        std::fprintf(stdout, "%s\n", line.c_str());
        std::fflush(stdout);
    };
    return sink;
}

void trace(const std::string& line) {
    // An empty function as the sink turns the output off.
    if (debugSink()) debugSink()(line);
}

std::string numberText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[32];
    // 3.0 gives "3"; 2e15 is whole but past the limit and gives "2e+15".
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        std::snprintf(buffer, sizeof buffer, "%.0f", value);
    else
        std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return buffer;
}

}  // namespace game
