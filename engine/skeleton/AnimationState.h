#pragma once
// The playhead of an armature: which animation plays, where it is, how many
// passes it has made and whether it runs.
//
// Rules: a pass covers the times [0, duration]. An advance crosses [from, to)
// of the pass it is in; a pass that ends includes its end. A step longer than
// a whole pass counts the passes it jumps over without firing their events.
// Completion comes once per play, when the last pass ends (never for a loop
// count of 0); the pose then holds the last frame.

#include <vector>

#include "engine/skeleton/AnimationData.h"

namespace engine::skeleton {

class AnimationState {
public:
    // Starts `animation` from its first frame; each play has a new serial.
    void play(const AnimationData* animation);
    void stop() { playing_ = false; }
    // Lets the current animation run on; a completed one plays again.
    void resume();

    const AnimationData* animation() const { return animation_; }
    bool isPlaying() const { return playing_; }
    bool isComplete() const { return complete_; }
    float time() const { return float(time_); }
    int passes() const { return passes_; }
    unsigned serial() const { return serial_; }

    // Moves the playhead; appends the events crossed, in order, and returns
    // whether the animation completed in this step.
    bool advance(double seconds, std::vector<const EventData*>& crossed);

private:
    // Holds the last frame and marks the play complete; returns true.
    bool finish();
    void cross(double from, double to, bool closed, std::vector<const EventData*>& crossed) const;

    const AnimationData* animation_ = nullptr;
    double time_ = 0;
    int passes_ = 0;
    bool playing_ = false;
    bool complete_ = false;
    unsigned serial_ = 0;
};

}  // namespace engine::skeleton
