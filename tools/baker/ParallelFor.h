#pragma once
// Runs fn(0) .. fn(count - 1) on up to `jobs` threads; rethrows the failure of the lowest index,
// so a failing bake reports the same error whatever the scheduling.
#include <cstddef>
#include <functional>

namespace baker {

class ParallelFor {
public:
    static void run(std::size_t count, unsigned jobs, const std::function<void(std::size_t)>& fn);
};

}  // namespace baker
