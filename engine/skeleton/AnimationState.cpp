/*
 * Moves a playhead through one animation and reports the events it passes. play resets the state,
 * advance turns elapsed time into crossed events, finished passes and a new position, and finish
 * freezes the last frame. An animation has to be playing first, since advance does nothing
 * otherwise.
 */
#include "engine/skeleton/AnimationState.h"

#include <cmath>

namespace engine::skeleton {

void AnimationState::play(const AnimationData* animation) {
    animation_ = animation;
    time_ = 0;
    passes_ = 0;
    playing_ = animation != nullptr;
    complete_ = false;
    ++serial_;
}

void AnimationState::resume() {
    if (complete_)
        play(animation_);
    else
        playing_ = animation_ != nullptr;
}

void AnimationState::cross(double from, double to, bool closed,
                           std::vector<const EventData*>& crossed) const {
    for (const EventData& e : animation_->events)
        if (e.time >= from && (e.time < to || (closed && e.time <= to))) crossed.push_back(&e);
}

bool AnimationState::advance(double seconds, std::vector<const EventData*>& crossed) {
    // The negated comparison refuses NaN as well as negative steps.
    if (!playing_ || !(seconds >= 0) || !std::isfinite(seconds)) return false;
    const double duration = animation_->duration;
    const int loop = animation_->loop;
    if (duration <= 0) {
        // A single frame: with a loop count it completes at once, else it holds.
        if (loop == 0) return false;
        cross(0, 0, true, crossed);
        passes_ = loop;
        return finish();
    }
    double end = time_ + seconds;
    if (end < duration) {
        cross(time_, end, false, crossed);
        time_ = end;
        return false;
    }
    cross(time_, duration, true, crossed);
    ++passes_;
    end -= duration;
    if (end >= duration) {
        // With duration 2, loop 3 and time 1.5, a step of 3 ends the first pass with 2.5 left,
        // skips one more and lands at 0.5. The cap keeps a huge step from counting past loop.
        double whole = std::floor(end / duration);
        if (loop > 0) {
            whole = std::min(whole, double(loop - passes_));
            passes_ += int(whole);
        }
        end = std::max(0.0, end - whole * duration);
    }
    if (loop > 0 && passes_ >= loop) return finish();
    // Rounding must not leave a running playhead on duration, where only a finished one rests.
    time_ = std::min(end, std::nextafter(duration, 0.0));
    cross(0, time_, false, crossed);
    return false;
}

bool AnimationState::finish() {
    time_ = animation_->duration;
    playing_ = false;
    complete_ = true;
    return true;
}

}  // namespace engine::skeleton
