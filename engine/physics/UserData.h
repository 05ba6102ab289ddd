#pragma once
// Named values a body carries for its owner.

#include <any>
#include <map>
#include <string>

namespace engine::physics {

/// Named values a body carries for its owner (a picture, a scale, a hook, a record...).
class UserData {
public:
    void set(const std::string& name, std::any value) { values_[name] = std::move(value); }
    bool has(const std::string& name) const { return values_.count(name) != 0; }
    void erase(const std::string& name) { values_.erase(name); }
    void clear() { values_.clear(); }

    /// The value under `name` when it holds a T, else nullptr.
    template <typename T>
    T* get(const std::string& name) {
        auto it = values_.find(name);
        return it == values_.end() ? nullptr : std::any_cast<T>(&it->second);
    }
    template <typename T>
    const T* get(const std::string& name) const {
        auto it = values_.find(name);
        return it == values_.end() ? nullptr : std::any_cast<T>(&it->second);
    }

private:
    std::map<std::string, std::any> values_;
};

}  // namespace engine::physics
