/*
 * Keeps timers in a map by id and fires the due ones from update(), which also supplies the time
 * new timers count from. shared() returns the instance set with setShared, or a process-wide
 * fallback.
 */
#include "engine/app/Timers.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace engine::app {

namespace {
Timers* current = nullptr;
// Ids are unique in the process, so an id kept from another instance cancels nothing here.
Timers::Id nextId = 1;
}  // namespace

Timers& Timers::shared() {
    static Timers fallback;
    return current ? *current : fallback;
}

void Timers::setShared(Timers* timers) { current = timers; }

// The steady clock never steps back, so changing the system's date does not disturb the timers.
int64_t Timers::nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

Timers::Id Timers::add(int64_t delayMs, int64_t periodMs, std::function<void()> call) {
    Id id = nextId++;
    timers_[id] = {now_ + std::max<int64_t>(0, delayMs), periodMs, std::move(call)};
    return id;
}

Timers::Id Timers::setTimeout(int64_t delayMs, std::function<void()> call) {
    return add(delayMs, 0, std::move(call));
}

Timers::Id Timers::setInterval(int64_t periodMs, std::function<void()> call) {
    // At least 1, because a period of 0 marks a one-shot timer.
    periodMs = std::max<int64_t>(1, periodMs);
    return add(periodMs, periodMs, std::move(call));
}

void Timers::cancel(Id id) { timers_.erase(id); }

void Timers::update(int64_t nowMs) {
    now_ = nowMs;
    // Callbacks may change the map, so the due ids are collected first. A timer added by a
    // callback waits for the next update, even with no delay.
    std::vector<std::pair<int64_t, Id>> due;
    for (const auto& [id, t] : timers_)
        if (t.due <= nowMs) due.emplace_back(t.due, id);
    // Equal due times fall back to the id, so the timer made first fires first.
    std::sort(due.begin(), due.end());
    for (const auto& [when, id] : due) {
        auto it = timers_.find(id);
        if (it == timers_.end()) continue;  // cancelled by an earlier callback
        // Copied, because the callback may cancel its own timer and so destroy the stored
        // function.
        auto call = it->second.call;
        if (it->second.period > 0) {
            Timer& t = it->second;
            t.due += t.period;
            // With a period of 100 and a due time of 100, an update at 120 sets 200, while one at
            // 350 sets 450.
            if (t.due <= nowMs) t.due = nowMs + t.period;  // skip missed periods
        } else {
            timers_.erase(it);
        }
        call();
    }
}

}  // namespace engine::app
