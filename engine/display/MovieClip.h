#pragma once
// An image that steps through texture frames at a frame rate while playing.
// It moves when advanced: put it on an animation clock. Dispatches "complete"
// each time it reaches its last frame.

#include <vector>

#include "engine/anim/IAnimatable.h"
#include "engine/display/Image.h"

namespace engine::display {

class MovieClip : public Image, public anim::IAnimatable {
public:
    MovieClip(std::vector<render::Texture> frames, float fps);

    void play() { playing_ = true; }
    // Stops and goes back to the first frame.
    void stop();
    void pause() { playing_ = false; }
    bool isPlaying() const { return playing_; }

    int numFrames() const { return int(frames_.size()); }
    int currentFrame() const { return current_; }
    void setCurrentFrame(int frame);
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    float fps() const { return fps_; }
    void setFps(float fps) { fps_ = fps; }

    void advanceTime(double seconds) override;

private:
    std::vector<render::Texture> frames_;
    float fps_;
    int current_ = 0;
    double elapsed_ = 0;  // time spent on the current frame
    bool playing_ = true;
    bool loop_ = true;
};

}  // namespace engine::display
