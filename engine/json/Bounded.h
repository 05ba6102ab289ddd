#pragma once
// Parsing of JSON from outside the program no deeper than a fixed nesting: a deeper text is
// refused whole, since copying, comparing or freeing such a tree recurses once per level and
// would overflow the stack.

#include <nlohmann/json.hpp>
#include <string_view>

namespace engine::json {

// Far beyond any file of ours (the level files nest four deep), far below the stack's limit.
inline constexpr int MAX_DEPTH = 128;

// Thrown by the depth guard out of the parser.
struct NestedTooDeep {};

// A parser callback that throws NestedTooDeep once the nesting passes MAX_DEPTH.
nlohmann::json::parser_callback_t depthGuard();

// The parsed value; a discarded value when the text is not JSON or nests deeper than MAX_DEPTH.
// `tooDeep`, when given, says whether the nesting was the reason.
nlohmann::json parseBounded(std::string_view text, bool* tooDeep = nullptr);

}  // namespace engine::json
