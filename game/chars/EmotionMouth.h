#pragma once
// A mouth armature that acts out emotions: each one voiced and played from its start, and the
// neutral animation once it completes. The driver's nested mouth and the stand-alone mouth use it.

#include <string>

namespace engine::skeleton {
class Armature;
}

namespace game {

class EmotionMouth {
public:
    // Plays on `armature`, which must outlive this; nullptr plays only the voices.
    explicit EmotionMouth(engine::skeleton::Armature* armature);
    EmotionMouth(const EmotionMouth&) = delete;
    EmotionMouth& operator=(const EmotionMouth&) = delete;

    // Plays the voice once at `level` and the emotion's animation from its start; an emotion
    // that has not completed is replaced.
    void show(const std::string& id, const std::string& voice, double level);
    // The id of the last emotion shown, "E_NEAUTRAL" once one has completed; empty before the
    // first.
    const std::string& lastEmotion() const { return last_; }

private:
    void onComplete();

    engine::skeleton::Armature* armature_;
    std::string last_;
};

}  // namespace game
