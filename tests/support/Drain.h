#pragma once
// Waiting in tests for work that finishes on other threads and reports
// through the main queue.

#include <chrono>
#include <thread>

#include "engine/app/MainQueue.h"

namespace testsupport {

// Drains the main queue until `done` holds; false after a generous deadline.
template <class Done>
bool drainUntil(Done done, double seconds = 30) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        if (engine::app::MainQueue::shared().drain() == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace testsupport
