/*
 * Collects calls under a mutex and runs them in batches on the draining thread.
 */
#include "engine/app/MainQueue.h"

namespace engine::app {

MainQueue& MainQueue::shared() {
    static MainQueue queue;
    return queue;
}

void MainQueue::post(std::function<void()> call) {
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
}

int MainQueue::drain() {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(mutex_);
        due.swap(calls_);
    }
    // Runs unlocked, since a call that posts again would otherwise deadlock on the mutex.
    for (auto& call : due) call();
    return int(due.size());
}

bool MainQueue::empty() const {
    std::lock_guard lock(mutex_);
    return calls_.empty();
}

}  // namespace engine::app
