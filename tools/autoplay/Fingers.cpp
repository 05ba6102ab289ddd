/*
 * Plays a gesture by walking its frames: on each one, every stroke may send one finger event, then
 * the game runs a frame that sees them all. The down flags kept in play() carry each finger's
 * state from frame to frame, so a refused finger sends nothing more.
 */
#include "tools/autoplay/Fingers.h"

#include <SDL.h>

#include <algorithm>

#include "game/Application.h"

namespace autoplay {

namespace {

// The storm's fingers stay clear of the ids the level driver gives its own.
constexpr int FIRST_ID = 10;

}  // namespace

int lastFrame(const Gesture& gesture) {
    int last = 0;
    for (const Stroke& stroke : gesture) last = std::max(last, stroke.up);
    return last;
}

void Fingers::play(const Gesture& gesture, double seconds,
                   const std::function<bool(const Stroke&)>& mayBegin) {
    // Strokes past the third are ignored, though their up frames still lengthen the gesture.
    const size_t fingers = std::min(gesture.size(), size_t(MAX));
    std::vector<bool> down(fingers, false);
    // The last up frame is played too, so even an empty gesture runs one frame.
    for (int frame = 0; frame <= lastFrame(gesture); ++frame) {
        for (size_t i = 0; i < fingers; ++i)
            down[i] = step(gesture[i], int(i), frame, down[i], mayBegin);
        app_.frame(seconds);
    }
}

bool Fingers::step(const Stroke& stroke, int finger, int frame, bool down,
                   const std::function<bool(const Stroke&)>& mayBegin) {
    if (frame == stroke.down) {
        if (!mayBegin(stroke)) return false;
        send(SDL_FINGERDOWN, finger, stroke.from);
        return true;
    }
    if (!down || frame < stroke.down || frame > stroke.up) return down;
    if (frame == stroke.up) {
        send(SDL_FINGERUP, finger, stroke.to);
        return false;
    }
    // Here down < frame < up, so the divisor is at least 2: with down 2 and up 6, frame 4 gives
    // 0.5, halfway.
    const float t = float(frame - stroke.down) / float(stroke.up - stroke.down);
    send(SDL_FINGERMOTION, finger,
         {stroke.from.x + (stroke.to.x - stroke.from.x) * t,
          stroke.from.y + (stroke.to.y - stroke.from.y) * t});
    return true;
}

void Fingers::send(unsigned type, int finger, engine::render::Point at) {
    const auto screen = app_.runtime().screen();
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = FIRST_ID + finger;
    // SDL gives finger positions as fractions of the window: x 480 in a 960 wide window is sent as
    // 0.5.
    e.tfinger.x = at.x / float(screen.width);
    e.tfinger.y = at.y / float(screen.height);
    app_.runtime().handleEvent(e);
}

}  // namespace autoplay
