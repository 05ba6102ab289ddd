/*
 * Wraps an armature clip and passes clock time on to it.
 */
#include "game/view/CarWite.h"

#include "engine/anim/AnimationClock.h"
#include "engine/skeleton/SkeletonFactory.h"
#include "game/tools/display/ArmatureClip.h"

namespace game {

// Without a factory the clip is made with a null armature.
CarWite::CarWite(const engine::skeleton::SkeletonFactory* factory)
    : clip_(add<ArmatureClip>(factory ? factory->buildArmature("CarWhite") : nullptr)) {}

void CarWite::start() {
    clip_->start();
    engine::anim::AnimationClock::shared().add(this);
}

void CarWite::stop() {
    clip_->stop();
    engine::anim::AnimationClock::shared().remove(this);
}

// The clip gets its time from here, so it advances while this object is on the clock.
void CarWite::advanceTime(double seconds) { clip_->advanceTime(seconds); }

}  // namespace game
