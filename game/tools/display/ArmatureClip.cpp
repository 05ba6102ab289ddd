/*
 * Passes play, resume, stop and time steps on to the armature it holds; without one, these calls
 * do nothing.
 */
#include "game/tools/display/ArmatureClip.h"

#include "engine/anim/AnimationClock.h"
#include "engine/skeleton/Armature.h"

namespace game {

ArmatureClip::ArmatureClip(std::unique_ptr<engine::skeleton::Armature> armature, bool onClock) {
    // The child list owns the armature from here on; armature_ only points at it.
    if (armature) armature_ = addChild(std::move(armature));
    if (onClock) engine::anim::AnimationClock::shared().add(this);
}

void ArmatureClip::advanceTime(double seconds) {
    if (armature_) armature_->advanceTime(seconds);
}

void ArmatureClip::playAnimation(const std::string& name) {
    if (armature_) armature_->play(name);
}

void ArmatureClip::start() {
    if (armature_) armature_->resume();
}

void ArmatureClip::stop() {
    if (armature_) armature_->stop();
}

}  // namespace game
