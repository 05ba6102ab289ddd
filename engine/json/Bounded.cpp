/*
 * Tracks string state and bracket depth over the raw text, and hands it to nlohmann only when that
 * scan passes.
 */
#include "engine/json/Bounded.h"

namespace engine::json {

bool nestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // The 128th open level still passes; the 129th ends the scan.
            if (++depth > MAX_DEPTH) return true;
        } else if (c == ']' || c == '}') {
            // Bracket kinds are not matched here; the parser rejects a wrong pairing.
            --depth;
        }
    }
    return false;
}

nlohmann::json parseBounded(std::string_view text, bool* tooDeep) {
    const bool deep = nestsTooDeep(text);
    if (tooDeep) *tooDeep = deep;
    if (deep) return nlohmann::json(nlohmann::json::value_t::discarded);
    // The false turns exceptions off, so malformed text also gives a discarded value.
    return nlohmann::json::parse(text, nullptr, false);
}

}  // namespace engine::json
