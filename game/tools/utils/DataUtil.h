#pragma once
// Random picks and two fixed cycles that vary repeated sounds; each object
// runs its own cycles from their first value.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace game {

class DataUtil {
public:
    // Uniform in [0, 1), from the process's one generator.
    static double random();
    // Starts the process's generator again from `value`: the same picks follow (a replayed run).
    static void seed(uint32_t value);
    // Uniform in [low, high).
    static double random(double low, double high) { return low + (high - low) * random(); }

    // The element at floor(r * (length - 0.001)), r uniform in [0, 1).
    template <class Array>
    static const auto& randomFromArray(const Array& array) {
        if (std::size(array) == 0)
            throw std::invalid_argument("randomFromArray needs a non-empty array");
        auto index = std::size_t(std::floor(random() * (double(std::size(array)) - 0.001)));
        return array[index];
    }

    // The next value of 0, 1, 0, 2, 0, 1, 2, 1, 2, and again.
    int random3();
    // The next value of 0, 3, 1, 5, 4, 1, 2, 5, 3, 4, 0, 2, and again.
    int random5();

private:
    std::size_t position3_ = 0;
    std::size_t position5_ = 0;
};

}  // namespace game
