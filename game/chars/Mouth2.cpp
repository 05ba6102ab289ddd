/*
 * Wraps one mouth armature as a display object that ticks on the shared clock and passes emotions
 * to an EmotionMouth, looking up each voice with an empty letter.
 */
#include "game/chars/Mouth2.h"

#include "engine/anim/AnimationClock.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/SkeletonFactory.h"
#include "game/chars/EmotionMouth.h"
#include "game/chars/Emotions.h"

namespace game {

namespace {

constexpr float ARMATURE_Y = 10;
constexpr double VOICE_LEVEL = 1;

}  // namespace

Mouth2::Mouth2(const engine::skeleton::SkeletonFactory* factory) {
    if (auto built = factory ? factory->buildArmature("Burna") : nullptr) {
        armature = addChild(std::move(built));
        armature->setY(ARMATURE_Y);
        armature->resume();  // its default animation, the neutral mouth
    }
    // Takes a null armature too and then only plays voices. As a member, mouth_ is destroyed
    // before the Sprite base and its children, so the armature outlives it.
    mouth_ = std::make_unique<EmotionMouth>(armature);
    engine::anim::AnimationClock::shared().add(this);
}

Mouth2::~Mouth2() = default;

void Mouth2::advanceTime(double seconds) {
    if (armature) armature->advanceTime(seconds);
}

void Mouth2::newEmotion(const std::string& id) {
    // The empty letter leaves the bare sound name: "EJ_1" is voiced as "game_emocijos_01".
    mouth_->show(id, Emotions::instance ? Emotions::instance->getSound(id, "") : "", VOICE_LEVEL);
}

const std::string& Mouth2::lastEmotion() const { return mouth_->lastEmotion(); }

}  // namespace game
