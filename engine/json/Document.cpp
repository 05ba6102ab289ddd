#include "engine/json/Document.h"

#include "engine/json/Bounded.h"
#include "engine/json/Error.h"

namespace engine::json {

namespace {

// nlohmann's text reads "[json.exception.parse_error.101] parse error at line 1, column 2: what";
// the place and the what are kept, the rest is its own.
std::string parseFault(const nlohmann::json::parse_error& error) {
    std::string text = error.what();
    auto at = text.find("at line ");
    auto colon = text.find(": ", at);
    if (at == std::string::npos || colon == std::string::npos)
        return "byte " + std::to_string(error.byte) + ": the JSON does not parse";
    return text.substr(at + 3, colon - at - 3) +
           ": the JSON does not parse: " + text.substr(colon + 2);
}

// Any other fault of nlohmann's parse ("[json.exception.out_of_range.406] number overflow parsing
// '1e400'"): its own text without the tag.
std::string otherFault(const nlohmann::json::exception& error) {
    std::string text = error.what();
    auto tagEnd = text.find("] ");
    return "the JSON does not parse: " +
           (tagEnd == std::string::npos ? text : text.substr(tagEnd + 2));
}

}  // namespace

Document::Document(nlohmann::json tree, std::string source, Warn warn)
    : tree_(std::move(tree)), source_(std::move(source)), warn_(std::move(warn)) {}

Document Document::parse(std::string_view text, std::string source, Warn warn) {
    if (nestsTooDeep(text))
        throw Error(source + ": nested deeper than " + std::to_string(MAX_DEPTH) + " levels");
    nlohmann::json tree;
    try {
        tree = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        throw Error(source + ": " + parseFault(error));
    } catch (const nlohmann::json::exception& error) {
        // A number too large for a double is an out_of_range, not a parse_error.
        throw Error(source + ": " + otherFault(error));
    }
    return Document(std::move(tree), std::move(source), std::move(warn));
}

std::string Document::where(const std::string& path) const {
    return path.empty() ? source_ : source_ + ": " + path;
}

std::string Document::message(const std::string& path, const std::string& what) const {
    return where(path) + ": " + what;
}

void Document::unknownKeys(const std::string& path, const std::string& what) const {
    if (!warn_) throw Error(message(path, what));
    warn_(message(path, what));
}

}  // namespace engine::json
