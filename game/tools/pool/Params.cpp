/*
 * Reads a number out of a type-erased value by trying the listed types in turn.
 */
#include "game/tools/pool/Params.h"

#include <optional>

namespace game {

namespace {

// The fold over || stops at the first exact type match: an int 5 gives 5.0, while a string matches
// nothing and leaves the result empty.
template <class... Numbers>
std::optional<double> asNumber(const std::any& value) {
    std::optional<double> result;
    (void)((value.type() == typeid(Numbers) &&
            (result = double(std::any_cast<Numbers>(value)), true)) ||
           ...);
    return result;
}

}  // namespace

double Params::number(const std::string& key, double fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    return asNumber<double, float, int, unsigned, long, unsigned long, long long,
                    unsigned long long>(it->second)
        .value_or(fallback);
}

}  // namespace game
