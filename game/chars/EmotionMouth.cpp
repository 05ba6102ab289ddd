/*
 * Plays a voice and an animation for each emotion and, through the armature's COMPLETE event,
 * falls back to the neutral animation afterwards. The last id tells the two kinds of completion
 * apart.
 */
#include "game/chars/EmotionMouth.h"

#include "engine/skeleton/Armature.h"
#include "game/chars/Emotions.h"
#include "game/tools/utils/SoundManager.h"

namespace game {

EmotionMouth::EmotionMouth(engine::skeleton::Armature* armature) : armature_(armature) {
    if (armature_)
        armature_->addEventListener(engine::skeleton::Armature::COMPLETE,
                                    [this](engine::display::Event&) { onComplete(); });
}

void EmotionMouth::show(const std::string& id, const std::string& voice, double level) {
    SoundManager::playSound(voice, level);
    last_ = id;
    if (armature_) armature_->play(id);
}

void EmotionMouth::onComplete() {
    // Keeps a completed neutral animation from being started again. The armature needs no null
    // check here, since the listener exists only with one.
    if (last_ == Emotions::E_NEAUTRAL) return;
    last_ = Emotions::E_NEAUTRAL;
    armature_->play(Emotions::E_NEAUTRAL);
}

}  // namespace game
