#pragma once
// The skeleton runtime's one-line reports of faults (broken packs, unknown
// names), through the engine log sink.

#include <string>

#include "engine/log/Log.h"

namespace engine::skeleton {

inline void logLine(const std::string& text) { engine::log("skeleton", text); }

}  // namespace engine::skeleton
