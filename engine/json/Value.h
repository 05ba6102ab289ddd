#pragma once
// A place in a Document: one JSON value and its key path, with typed reads that fail naming the
// source and the path, e.g. "level_1.json: blocks[3].items[0].x: expected a number".

#include <cstddef>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::json {

class Document;

class Value {
public:
    Value(const Document& document, const nlohmann::json& node, std::string path);

    const std::string& path() const { return path_; }
    // "source: path", for messages about this value that the reader does not make itself.
    std::string where() const;
    const nlohmann::json& raw() const { return *node_; }

    // This value as a type; each fails unless the value is of it.
    double number() const;                    // finite
    double numberWithin(double limit) const;  // from -limit to limit
    int integer() const;                      // whole and within int
    bool boolean() const;
    std::string text() const;
    Value object() const;
    Value array() const;

    // An object whose keys are among `known`; the others are reported by the document (an error
    // when it is strict, else one warning line).
    Value keys(std::initializer_list<std::string_view> known) const;

    // Members of an object (the value must be one): `at` fails when the key is absent.
    bool has(std::string_view key) const;
    std::optional<Value> find(std::string_view key) const;
    Value at(std::string_view key) const;

    // Typed members: required, or the fallback when the key is absent.
    double number(std::string_view key) const;
    double number(std::string_view key, double fallback) const;
    int integer(std::string_view key) const;
    int integer(std::string_view key, int fallback) const;
    bool boolean(std::string_view key) const;
    bool boolean(std::string_view key, bool fallback) const;
    std::string text(std::string_view key) const;
    std::string text(std::string_view key, const std::string& fallback) const;
    Value object(std::string_view key) const;
    Value array(std::string_view key) const;

    // The elements of an array; of member `key` (none when it is absent).
    std::vector<Value> elements() const;
    std::vector<Value> elements(std::string_view key) const;
    // The members of an object, in key order.
    std::vector<std::pair<std::string, Value>> members() const;

    [[noreturn]] void fail(const std::string& what) const;

private:
    std::string pathOf(std::string_view key) const;

    const Document* document_;
    const nlohmann::json* node_;
    std::string path_;
};

}  // namespace engine::json
