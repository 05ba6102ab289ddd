#pragma once
// The parameter record handed to a pooled object for a new life: named values
// of any type, whose keys each kind defines ("scale", "size", "direction"...).

#include <any>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>

namespace game {

class Params {
public:
    using Entry = std::pair<const std::string, std::any>;

    Params() = default;
    Params(std::initializer_list<Entry> entries) : values_(entries) {}

    bool has(const std::string& key) const { return values_.count(key) != 0; }
    void set(const std::string& key, std::any value) { values_[key] = std::move(value); }

    // A number held as any arithmetic type; `fallback` when absent or not a number.
    double number(const std::string& key, double fallback = 0) const;

    // The value when it is held as a T, else nullptr.
    template <class T>
    const T* get(const std::string& key) const {
        auto it = values_.find(key);
        return it == values_.end() ? nullptr : std::any_cast<T>(&it->second);
    }

private:
    std::map<std::string, std::any> values_;
};

}  // namespace game
