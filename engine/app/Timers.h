#pragma once
// Millisecond one-shot and interval timers on the main thread, fired by
// update() with the current wall-clock time. Callbacks may add or cancel timers.

#include <cstdint>
#include <functional>
#include <map>

namespace engine::app {

class Timers {
public:
    using Id = uint64_t;

    // The running application's timers (the ones setShared made current),
    // updated by its frame loop; with none running, a default instance of the process.
    static Timers& shared();
    // Makes `timers` what shared() returns; nullptr goes back to the default.
    static void setShared(Timers* timers);

    // The millisecond wall clock the frame loop uses.
    static int64_t nowMs();

    Id setTimeout(int64_t delayMs, std::function<void()> call);
    Id setInterval(int64_t periodMs, std::function<void()> call);
    // Cancelling an unknown or finished timer does nothing.
    void cancel(Id id);
    bool pending(Id id) const { return timers_.count(id) != 0; }

    // Fires every timer due at `nowMs`, in due order; an interval fires at most
    // once per update and is rescheduled from its due time.
    void update(int64_t nowMs);
    // The time update() last saw; new timers count from it.
    int64_t now() const { return now_; }

private:
    Id add(int64_t delayMs, int64_t periodMs, std::function<void()> call);

    struct Timer {
        int64_t due;
        int64_t period;  // 0: one-shot
        std::function<void()> call;
    };
    std::map<Id, Timer> timers_;
    int64_t now_ = 0;
};

}  // namespace engine::app
