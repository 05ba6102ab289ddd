#pragma once
// A handle to one start of a sound: stop it, change its level and pan, read
// how far it has played. Once the sound has ended or was stopped, the handle
// is inert: its calls change nothing, even when the mixer channel it used is
// playing something else by then. Main thread only.

#include <memory>

namespace engine::audio {

class Voice;

class Channel {
public:
    bool playing() const;
    void stop();

    // The level asked for: 1 is the sound's own loudness; above 1 is a real
    // gain, applied in software with a limiter that keeps the sound from
    // clipping; below 0 counts as 0.
    double volume() const;
    void setVolume(double volume);
    // -1 is fully left, 0 centre, 1 fully right.
    double pan() const;
    void setPan(double pan);

    // Milliseconds into the sound (loops restart at the start position; a
    // sample-fed sound counts the frames it has played).
    double positionMs() const;
    // The mixer channel number, or -1 when the sound never reached one.
    int index() const;

private:
    friend class AudioDevice;
    explicit Channel(std::shared_ptr<Voice> voice) : voice_(std::move(voice)) {}

    std::shared_ptr<Voice> voice_;
};

}  // namespace engine::audio
