/*
 * Turns elapsed time into frame steps and shows each new frame through the base image's texture.
 */
#include "engine/display/MovieClip.h"

#include <algorithm>

#include "engine/anim/Handle.h"

namespace engine::display {

// The base image copies the first frame before the list is moved into frames_.
MovieClip::MovieClip(std::vector<render::Texture> frames, float fps)
    : Image(frames.empty() ? render::Texture() : frames.front()),
      frames_(std::move(frames)),
      fps_(fps) {}

void MovieClip::stop() {
    playing_ = false;
    setCurrentFrame(0);
}

void MovieClip::setCurrentFrame(int frame) {
    if (frames_.empty()) return;
    current_ = std::clamp(frame, 0, numFrames() - 1);
    elapsed_ = 0;
    setTexture(frames_[size_t(current_)]);
}

void MovieClip::advanceTime(double seconds) {
    if (!playing_ || frames_.size() < 2 || fps_ <= 0) return;
    const double frameTime = 1.0 / fps_;
    const int last = numFrames() - 1;
    elapsed_ += seconds;
    anim::Handle<MovieClip> self(this);
    // Catches up on long steps: at 10 fps, 0.25 s moves two frames and keeps about 0.05 s. A
    // listener may pause the clip, so playing_ is tested each round.
    while (elapsed_ >= frameTime && playing_) {
        elapsed_ -= frameTime;
        if (current_ < last) {
            current_++;
        } else if (loop_) {
            current_ = 0;
        } else {
            playing_ = false;
            elapsed_ = 0;
            break;
        }
        setTexture(frames_[size_t(current_)]);
        if (current_ == last) {
            dispatchEventWith(Event::COMPLETE);
            // The listener may have destroyed this clip.
            if (!self) return;
        }
    }
}

}  // namespace engine::display
