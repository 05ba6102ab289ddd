/*
 * Runs queued jobs on one thread, with a mutex guarding the queue and both flags.
 */
#include "engine/app/SerialWorker.h"

namespace engine::app {

// thread_ is declared last, so the mutex, conditions and queue exist before loop() starts.
SerialWorker::SerialWorker() : thread_([this] { loop(); }) {}

SerialWorker::~SerialWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void SerialWorker::run(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void SerialWorker::waitIdle() {
    std::unique_lock lock(mutex_);
    // busy_ covers the job already taken off the queue. A job must not wait here, as its own busy_
    // would never clear.
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void SerialWorker::loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;  // stopping, and nothing left
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        // Unlocked while the job runs, so other threads, and the job itself, can add more.
        lock.unlock();
        job();
        lock.lock();
        busy_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
}

}  // namespace engine::app
