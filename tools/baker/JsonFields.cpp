/*
 * Gives typed access to one JSON object: an absent optional key yields the caller's fallback,
 * while a value of the wrong type throws a BakeError that starts with where_. The constructor
 * refuses keys outside the allowed list, so a misspelled optional key is reported instead of
 * quietly falling back.
 */
#include "tools/baker/JsonFields.h"

#include <algorithm>

#include "tools/baker/BakeError.h"

namespace baker {

JsonFields::JsonFields(const nlohmann::json& object, std::string where,
                       std::initializer_list<const char*> allowed)
    : object_(object), where_(std::move(where)) {
    // Must precede the key check, since items() on an array would offer its indices as keys.
    if (!object_.is_object()) fail("expected a JSON object");
    for (const auto& item : object_.items()) {
        bool known = std::any_of(allowed.begin(), allowed.end(),
                                 [&](const char* key) { return item.key() == key; });
        if (!known) fail("unknown key \"" + item.key() + "\"");
    }
}

void JsonFields::fail(const std::string& what) const { throw BakeError(where_ + ": " + what); }

// The fallback covers absence only; a present value goes through requiredNumber() and its type
// check.
double JsonFields::number(const char* key, double fallback) const {
    if (!has(key)) return fallback;
    return requiredNumber(key);
}

double JsonFields::requiredNumber(const char* key) const {
    if (!has(key)) fail(std::string("missing \"") + key + "\"");
    const auto& value = object_.at(key);
    // Accepts integers and fractions alike, so 3 and 3.5 pass while "3" in quotes fails.
    if (!value.is_number()) fail(std::string("\"") + key + "\" must be a number");
    return value.get<double>();
}

bool JsonFields::flag(const char* key, bool fallback) const {
    if (!has(key)) return fallback;
    const auto& value = object_.at(key);
    if (!value.is_boolean()) fail(std::string("\"") + key + "\" must be true or false");
    return value.get<bool>();
}

// An empty string that is present is returned as it is, not replaced by the fallback.
std::string JsonFields::text(const char* key, const std::string& fallback) const {
    if (!has(key)) return fallback;
    const auto& value = object_.at(key);
    if (!value.is_string()) fail(std::string("\"") + key + "\" must be a string");
    return value.get<std::string>();
}

const nlohmann::json& JsonFields::at(const char* key) const {
    if (!has(key)) fail(std::string("missing \"") + key + "\"");
    return object_.at(key);
}

// Turns the library's parse error into a BakeError that names the source, so callers handle a
// single error type.
nlohmann::json JsonFields::parse(const std::string& text, const std::string& where) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        throw BakeError(where + ": broken JSON: " + error.what());
    }
}

}  // namespace baker
