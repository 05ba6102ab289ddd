#pragma once
// The physics step of a per-frame loop from the clock in milliseconds: nothing when the clock has
// not moved or moved less than the shortest step (the time then adds up for the next frame), and
// never more than the longest step.

#include <algorithm>
#include <cstdint>
#include <optional>

namespace game {

class FrameStep {
public:
    FrameStep(double minSeconds, double maxSeconds) : min_(minSeconds), max_(maxSeconds) {}

    // The step for a frame at `nowMs`, or none; a step makes `nowMs` the previous time.
    std::optional<double> next(int64_t nowMs) {
        if (nowMs == previousMs_) return std::nullopt;
        double dt = double(nowMs - previousMs_) / 1000;
        if (dt < min_) return std::nullopt;
        previousMs_ = nowMs;
        return std::min(dt, max_);
    }

private:
    double min_, max_;
    int64_t previousMs_ = 0;
};

}  // namespace game
