#pragma once
// The engine's one log sink: each line goes to the standard error stream as
// "[tag] text", the tag naming the layer that speaks.

#include <string_view>

namespace engine {

void log(std::string_view tag, std::string_view text);
// A line whose tag is written into it already (the store's "store NAME: ..."), as it is.
void logLine(std::string_view line);

}  // namespace engine
