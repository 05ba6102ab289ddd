#pragma once
// Runs a frame loop in tests: pumps until a condition holds or a generous deadline
// passes (loaded machines are slow; nothing here measures speed).

#include <chrono>
#include <functional>
#include <thread>

inline bool pumpUntil(const std::function<void()>& pump, const std::function<bool()>& done,
                      std::chrono::seconds deadline = std::chrono::seconds(30)) {
    const auto giveUp = std::chrono::steady_clock::now() + deadline;
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Pumps for a while, for checks that something does not happen.
inline void pumpFor(const std::function<void()>& pump, std::chrono::milliseconds time) {
    const auto end = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < end) {
        pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
