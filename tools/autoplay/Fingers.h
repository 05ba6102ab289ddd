#pragma once
// Up to three fingers on the running game, sent as a touch screen sends them: finger events in
// window pixels through the window's input, which routes them to the overlay or the GPU layer.
// A gesture is played frame by frame on the game's manual clock.

#include <functional>
#include <vector>

#include "engine/render/Point.h"

namespace game {
class Application;
}

namespace autoplay {

// One finger's part in a gesture: it goes down at `from` on frame `down` (counted from the
// gesture's start), slides to `to` over the frames before `up`, and goes up there on frame `up`.
struct Stroke {
    engine::render::Point from, to;
    int down = 0, up = 1;
};
using Gesture = std::vector<Stroke>;

class Fingers {
public:
    static constexpr int MAX = 3;

    explicit Fingers(game::Application& app) : app_(app) {}

    // Plays the strokes (at most MAX, finger i the i-th), one frame of `seconds` at a time. On a
    // stroke's down frame `mayBegin` decides whether its finger goes down at all.
    void play(const Gesture& gesture, double seconds,
              const std::function<bool(const Stroke&)>& mayBegin);

private:
    void send(unsigned type, int finger, engine::render::Point at);
    // The finger's event on `frame`, if any; false once it has been refused.
    bool step(const Stroke& stroke, int finger, int frame, bool down,
              const std::function<bool(const Stroke&)>& mayBegin);

    game::Application& app_;
};

// The frame on which the last finger of `gesture` goes up.
int lastFrame(const Gesture& gesture);

}  // namespace autoplay
