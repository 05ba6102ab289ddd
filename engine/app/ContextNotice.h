#pragma once
// The notice of a lost GL context: the runtime raises it once the context is
// made anew and its own handler has run (the painters forget their GL objects
// there); owners of GPU data subscribe to upload it again. Main thread only.

#include <cstdint>
#include <functional>

namespace engine::app {

class ContextNotice {
public:
    // A subscription that ends when it is destroyed.
    class Subscription {
    public:
        Subscription() = default;
        explicit Subscription(uint64_t id) : id_(id) {}
        Subscription(Subscription&& other) noexcept : id_(other.id_) { other.id_ = 0; }
        Subscription& operator=(Subscription&& other) noexcept;
        ~Subscription();

    private:
        uint64_t id_ = 0;
    };

    // Calls `call` on every notice, in the order of subscription, until the
    // subscription ends; a call may subscribe or end subscriptions.
    [[nodiscard]] static Subscription subscribe(std::function<void()> call);
    static void raise();
};

}  // namespace engine::app
