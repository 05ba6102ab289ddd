#pragma once
// A background thread that runs jobs one at a time in the order given, so
// that, for example, two writes of one file land in the order they were asked.
// The file writer (Files::writer) and the picture and skeleton decoders each own one.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine::app {

class SerialWorker {
public:
    SerialWorker();
    // Finishes the jobs already given, then stops the thread.
    ~SerialWorker();
    SerialWorker(const SerialWorker&) = delete;
    SerialWorker& operator=(const SerialWorker&) = delete;

    void run(std::function<void()> job);
    // Blocks until every job given so far has finished.
    void waitIdle();

private:
    void loop();

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false, stopping_ = false;
    std::thread thread_;
};

}  // namespace engine::app
