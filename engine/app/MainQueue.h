#pragma once
// Hands work from any thread to the main thread: posted calls run, in order,
// when the frame loop drains the queue, never inside the call that posted them.

#include <functional>
#include <mutex>
#include <vector>

namespace engine::app {

class MainQueue {
public:
    // The process's queue, drained by the frame loop (tests drain it by hand).
    static MainQueue& shared();

    void post(std::function<void()> call);
    // Runs what was posted before this call; calls posted meanwhile wait for the next drain.
    // Returns how many ran.
    int drain();
    bool empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> calls_;
};

}  // namespace engine::app
