/*
 * Each delay is a list entry paired with a timer of the shared Timers. Firing or cancelling
 * removes the entry, so `pending` counts the calls still to come.
 */
#include "game/tools/utils/Time.h"

#include <algorithm>
#include <cmath>
#include <list>

#include "engine/app/Timers.h"

namespace game {

namespace {

struct Pending {
    Time::Key key;
    engine::app::Timers::Id timer;
};

// Pending delays in order of registration.
std::list<Pending>& pendingDelays() {
    static std::list<Pending> delays;
    return delays;
}

}  // namespace

void Time::delay(Key key, Callback callback, double seconds) {
    auto& delays = pendingDelays();
    // Inserted before the timer exists, so the timer's callback can capture the iterator; a
    // std::list iterator stays valid while other entries come and go.
    auto entry = delays.insert(delays.end(), Pending{key, 0});
    // Rounded to the nearest millisecond: 0.25 s gives 250, and -1 s gives 0.
    auto ms = int64_t(std::llround(std::max(0.0, seconds) * 1000));
    entry->timer =
        engine::app::Timers::shared().setTimeout(ms, [entry, callback = std::move(callback)] {
            // Erased before the call, so a callback that delays or clears under its own key does
            // not meet its finished entry.
            pendingDelays().erase(entry);
            callback();
        });
}

void Time::clearDelay(Key key) {
    auto& delays = pendingDelays();
    auto it =
        std::find_if(delays.begin(), delays.end(), [&](const Pending& p) { return p.key == key; });
    if (it == delays.end()) return;
    engine::app::Timers::shared().cancel(it->timer);
    delays.erase(it);
}

void Time::clearAllDelays() {
    for (const Pending& p : pendingDelays()) engine::app::Timers::shared().cancel(p.timer);
    pendingDelays().clear();
}

double Time::time() { return double(engine::app::Timers::nowMs()); }

size_t Time::pending() { return pendingDelays().size(); }

}  // namespace game
