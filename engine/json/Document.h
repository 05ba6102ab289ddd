#pragma once
// One JSON tree and the name of its source: the root of every Value read from it (which points
// into it, so it outlives them), and how keys that an object read does not know are reported (an
// error, or one warning line per object).

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/json/Value.h"

namespace engine::json {

class Document {
public:
    // Takes one warning line; a document without one treats unknown keys as errors.
    using Warn = std::function<void(const std::string& line)>;

    // Reads an already parsed tree (an asset the asset manager holds parsed).
    Document(nlohmann::json tree, std::string source, Warn warn = {});
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // Parses `text`; when it does not parse, the Error names the source, the line and the column.
    static Document parse(std::string_view text, std::string source, Warn warn = {});

    Value root() const { return Value(*this, tree_, ""); }

    // "source: path", the start of every message about the value at `path` ("source" at the root).
    std::string where(const std::string& path) const;
    // "source: path: what".
    std::string message(const std::string& path, const std::string& what) const;
    // Reports a fault about unknown keys: thrown as an Error when strict, else one warning line.
    void unknownKeys(const std::string& path, const std::string& what) const;

private:
    nlohmann::json tree_;
    std::string source_;
    Warn warn_;
};

}  // namespace engine::json
