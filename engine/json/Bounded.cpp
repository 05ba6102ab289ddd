#include "engine/json/Bounded.h"

namespace engine::json {

nlohmann::json::parser_callback_t depthGuard() {
    return [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth >= MAX_DEPTH) throw NestedTooDeep{};  // the outermost value is at depth 0
        return true;
    };
}

nlohmann::json parseBounded(std::string_view text, bool* tooDeep) {
    if (tooDeep) *tooDeep = false;
    try {
        return nlohmann::json::parse(text, depthGuard(), false);
    } catch (const NestedTooDeep&) {
        if (tooDeep) *tooDeep = true;
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
}

}  // namespace engine::json
