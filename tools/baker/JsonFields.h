#pragma once
// Strict reading of a JSON source object: unknown keys and wrong types fail with the source name.
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>

namespace baker {

class JsonFields {
public:
    JsonFields(const nlohmann::json& object, std::string where,
               std::initializer_list<const char*> allowed);

    bool has(const char* key) const { return object_.contains(key); }
    double number(const char* key, double fallback) const;
    double requiredNumber(const char* key) const;
    bool flag(const char* key, bool fallback) const;
    std::string text(const char* key, const std::string& fallback) const;
    const nlohmann::json& at(const char* key) const;
    const std::string& where() const { return where_; }
    [[noreturn]] void fail(const std::string& what) const;

    static nlohmann::json parse(const std::string& text, const std::string& where);

private:
    const nlohmann::json& object_;
    std::string where_;
};

}  // namespace baker
