#pragma once
// One-shot delays in seconds on the application's timers, apart from the
// animation clock and any screen's frame event. A delayed call captures what
// it needs.

#include <functional>
#include <string_view>

namespace game {

class Time {
public:
    Time() = delete;

    // Names a callback: the same method of the same object is the same key.
    struct Key {
        const void* owner;
        std::string_view method;
        bool operator==(const Key&) const = default;
    };
    using Callback = std::function<void()>;

    // Calls the callback once after `seconds` (negative counts as 0).
    static void delay(Key key, Callback callback, double seconds);
    // Cancels the earliest pending delay registered under the key.
    static void clearDelay(Key key);
    static void clearAllDelays();
    // The wall clock in milliseconds.
    static double time();
    static size_t pending();
};

}  // namespace game
