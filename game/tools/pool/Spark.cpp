/*
 * Runs a spark's life on the shared animation clock: begin registers it, advanceTime ages it and
 * calls fly, and ended takes it off the clock.
 */
#include "game/tools/pool/Spark.h"

#include <algorithm>

#include "engine/anim/AnimationClock.h"

namespace game {

Spark::Spark(Life life)
    : life_(life), image_(add<engine::display::Image>(engine::render::Texture{})) {
    setTouchable(false);
}

void Spark::begin() {
    age_ = 0;
    growing_ = true;
    revive();
    engine::anim::AnimationClock::shared().add(this);
}

void Spark::advanceTime(double seconds) {
    if (destroyed()) return;
    // With maxStep 0.1, a step of 0.5 s ages and moves the spark by only 0.1 s.
    const double dt = std::min(seconds, life_.maxStep);
    age_ += dt;
    if (!fly(dt) || age_ > life_.maxAge) destroy();
}

bool Spark::resize(double dt, double grow, double shrink) {
    if (growing_) {
        image_->setScale(float(image_->scaleX() + grow * dt));
        // The step that passes growTime still grows the image; shrinking starts with the next one.
        if (age_ > life_.growTime) growing_ = false;
        return false;
    }
    image_->setScale(float(image_->scaleX() - shrink * dt));
    return image_->scaleX() < 0;
}

void Spark::ended() { engine::anim::AnimationClock::shared().remove(this); }

}  // namespace game
