/*
 * Workers draw indices from one atomic counter until it passes the count; failures are kept by
 * index and rethrown only after the threads have joined.
 */
#include "tools/baker/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace baker {

void ParallelFor::run(std::size_t count, unsigned jobs,
                      const std::function<void(std::size_t)>& fn) {
    std::vector<std::exception_ptr> errors(count);
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            try {
                fn(i);
            } catch (...) {
                errors[i] = std::current_exception();
            }
        }
    };
    // The caller's thread works too: 8 jobs for 3 indices start 2 threads, and a count of 0 starts
    // none.
    std::size_t threads = std::min<std::size_t>(std::max(1u, jobs), count);
    std::vector<std::thread> pool;
    for (std::size_t t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    for (auto& thread : pool) thread.join();
    for (const auto& error : errors) {
        if (error) std::rethrow_exception(error);
    }
}

}  // namespace baker
