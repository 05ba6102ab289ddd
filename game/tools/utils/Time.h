#pragma once
// One-shot delays in seconds on the application's timers, apart from the
// animation clock and any screen's frame event. A delayed call gets the extra
// arguments it was registered with as one list (empty without any).

#include <any>
#include <functional>
#include <string_view>
#include <vector>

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
    using Args = std::vector<std::any>;
    using Callback = std::function<void(const Args&)>;

    static void delay(Key key, Callback callback, double seconds, Args args = {});
    // Cancels the earliest pending delay registered under the key.
    static void clearDelay(Key key);
    static void clearAllDelays();
    // The wall clock in milliseconds.
    static double time();
    static size_t pending();
};

}  // namespace game
