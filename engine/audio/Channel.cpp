/*
 * Forwards calls to the shared voice, and reaches the mixer only while that voice is unfinished,
 * because its channel number may since belong to another sound.
 */
#include "engine/audio/Channel.h"

#include "engine/audio/detail/Voice.h"

namespace engine::audio {

bool Channel::playing() const { return !voice_->finished(); }

void Channel::stop() {
    // Halting runs the device's finish callback, which marks the voice finished.
    if (playing()) Mix_HaltChannel(voice_->index());
}

double Channel::volume() const { return voice_->volume(); }

void Channel::setVolume(double volume) {
    voice_->setVolume(volume);
    if (playing()) voice_->applyVolume();
}

double Channel::pan() const { return voice_->pan(); }

void Channel::setPan(double pan) {
    voice_->setPan(pan);
    if (playing()) voice_->applyPan();
}

double Channel::positionMs() const { return voice_->positionMs(); }

int Channel::index() const { return voice_->index(); }

}  // namespace engine::audio
