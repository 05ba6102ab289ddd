#pragma once
// Parsing of JSON from outside the program no deeper than a fixed nesting: a deeper text is
// refused whole, since copying, comparing or freeing such a tree recurses once per level and
// would overflow the stack. The nesting is measured by one pass over the text before it is
// parsed, so parsing stays linear (nlohmann's callback parser rescans each container whenever a
// child object ends, which makes a long flat array of objects take quadratic time).

#include <nlohmann/json.hpp>
#include <string_view>

namespace engine::json {

// Far beyond any file of ours (the level files nest four deep), far below the stack's limit.
inline constexpr int MAX_DEPTH = 128;

// Whether arrays and objects in the text nest deeper than MAX_DEPTH (brackets inside strings
// do not count).
bool nestsTooDeep(std::string_view text);

// The parsed value; a discarded value when the text is not JSON or nests deeper than MAX_DEPTH.
// `tooDeep`, when given, says whether the nesting was the reason.
nlohmann::json parseBounded(std::string_view text, bool* tooDeep = nullptr);

}  // namespace engine::json
