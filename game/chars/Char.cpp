/*
 * Builds a skeletal driver, passes clock ticks on to its armature and hands emotions to a mouth
 * object that plays on the armature nested in one bone. Ticks come from the shared clock only
 * between start() and stop(). A delayed emotion returns to showEmotion without a delay, so both
 * ways end in the same mouth call. Both eyes follow from shifting a single bone's offset.
 */
#include "game/chars/Char.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationClock.h"
#include "engine/anim/Handle.h"
#include "engine/anim/TweenManager.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/SkeletonFactory.h"
#include "game/chars/EmotionMouth.h"
#include "game/chars/Emotions.h"
#include "game/tools/utils/Time.h"

namespace game {

using engine::anim::Prop;

namespace {

constexpr float ARMATURE_Y = 10;
constexpr double VOICE_LEVEL = 0.7;
// The eyes move at most this far, reached for points this far away or further.
constexpr float EYE_REACH = 5;
constexpr float EYE_FULL_REACH_DISTANCE = 200;
constexpr double EYES_BACK_DELAY = 1;
constexpr double EYES_BACK_DURATION = 0.3;

}  // namespace

Char::Char(const engine::skeleton::SkeletonFactory* factory, const std::string& armatureName) {
    if (auto built = factory ? factory->buildArmature(armatureName) : nullptr) {
        armature = addChild(std::move(built));
        armature->setY(ARMATURE_Y);
        if (auto* burna = armature->getBone("burna")) burnaarmature = burna->childArmature();
        eyeBone = armature->getBone("akys");
    }
    // Made even when there is no nested armature, so showEmotion and lastEmotion can use mouth_
    // unchecked; emotions are then only voiced.
    mouth_ = std::make_unique<EmotionMouth>(burnaarmature);
}

// Defined here because the header only declares EmotionMouth, and unique_ptr needs the complete
// type to delete it.
Char::~Char() = default;

void Char::start() {
    engine::anim::AnimationClock::shared().add(this);
    if (armature) armature->resume();
}

void Char::stop() { engine::anim::AnimationClock::shared().remove(this); }

void Char::advanceTime(double seconds) {
    if (armature) armature->advanceTime(seconds);
}

void Char::showEmotion(const std::string& id, double delay) {
    if (delay == 0) {
        mouth_->show(id, Emotions::instance ? Emotions::instance->getSound(id, charLetter) : "",
                     VOICE_LEVEL);
        return;
    }
    // The driver may be gone when the delay runs out.
    Time::delay(
        {this, "showEmotion"},
        [self = engine::anim::Handle<Char>(this), id] {
            // Leaves the delay at 0, so this call takes the immediate branch and does not schedule
            // again.
            if (self) self->showEmotion(id);
        },
        delay);
}

const std::string& Char::lastEmotion() const { return mouth_->lastEmotion(); }

void Char::updateEyes(std::optional<engine::render::Point> point) {
    if (!eyeBone) return;
    if (!point) {
        engine::anim::TweenManager::shared().to(
            *eyeBone, EYES_BACK_DURATION,
            {.to = {{Prop::x, 0}, {Prop::y, 0}}, .delay = EYES_BACK_DELAY});
        return;
    }
    float distance = std::hypot(point->x, point->y);
    float targetX = 0, targetY = 0;
    // A point exactly on the origin would divide by zero; the target then stays at the centre.
    if (distance > 0) {
        // For the point (60, 80) the distance is 100, half the full reach, so the length is 2.5
        // and the target (1.5, 2).
        float length = EYE_REACH * std::min(distance / EYE_FULL_REACH_DISTANCE, 1.0f);
        targetX = point->x / distance * length;
        targetY = point->y / distance * length;
    }
    auto& offset = eyeBone->offset();
    // Each call covers half of the remaining way, so repeated calls ease in: towards 4 from 0 the
    // offset goes 2, 3, 3.5.
    offset.x += (targetX - offset.x) / 2;
    offset.y += (targetY - offset.y) / 2;
}

}  // namespace game
