/*
 * Draws a drop's throw, spin and tilt at random once, then lets the clock drive it. Each
 * advanceTime() ages the drop, resizes it and, while it still shows, moves it; a drop that is
 * shrunk away or too old leaves the clock and its parent. The image carries the size, the sprite
 * the position and rotation.
 */
#include "game/view/Splash.h"

#include <algorithm>

#include "engine/anim/AnimationClock.h"
#include "engine/assets/AssetManager.h"
#include "game/tools/display/DisplayObjectUtil.h"
#include "game/tools/utils/DataUtil.h"

namespace game {

namespace {
constexpr double START_SCALE = 0.3, GROW = 5, SHRINK = 0.7;
constexpr double SPREAD_X = 35, RISE = 30, THROW = 90;
constexpr double SPIN = 1, TILT = 1.5;

// Upwards, and the faster the harder the car entered the water.
double throwSpeed(double impulse) {
    const double rise = RISE * DataUtil::random();
    // Negative y is up. With both draws at 0.5, an impulse of 1 gives -15 - 45 = -60; an impulse
    // of 3 counts as 2.
    return -rise - THROW * std::min(impulse, Splash::MAX_IMPULSE) * DataUtil::random();
}
}  // namespace

Splash::Splash(const engine::assets::AssetManager& assets, double size, double impulse)
    : image_(add<engine::display::Image>(assets.getTexture("water_splash"))),
      size_(size),
      speedX_(DataUtil::random(-SPREAD_X, SPREAD_X)),
      speedY_(throwSpeed(impulse)),
      spin_(DataUtil::random(-SPIN, SPIN)) {
    setTouchable(false);
    DisplayObjectUtil::centre(*image_);
    image_->setScale(float(START_SCALE * size));
    setRotation(float(DataUtil::random(-TILT, TILT)));
    engine::anim::AnimationClock::shared().add(this);
}

void Splash::advanceTime(double seconds) {
    const double dt = std::min(seconds, MAX_STEP);
    age_ += dt;
    const bool shown = resize(dt);
    if (shown) fly(dt);
    if (shown && age_ <= MAX_AGE) return;
    // Leaves the clock first, because removal from the parent ends this object; no member may be
    // touched after that.
    engine::anim::AnimationClock::shared().remove(this);
    if (parent()) removeFromParent();  // destroys this splash
}

bool Splash::resize(double dt) {
    const double scale = image_->scaleX();
    if (growing_) {
        // Size scales both rates, so it does not change the timing: about 0.14 s from 0.3 to full,
        // then some 1.4 s down to nothing.
        image_->setScale(float(scale + GROW * dt * size_));
        growing_ = image_->scaleX() <= size_;
        return true;
    }
    image_->setScale(float(scale - SHRINK * dt * size_));
    return image_->scaleX() >= 0;
}

void Splash::fly(double dt) {
    setPosition(float(x() + speedX_ * dt), float(y() + speedY_ * dt));
    speedY_ += GRAVITY * dt;
    setRotation(float(rotation() + spin_ * dt));
    if (y() > startY) setY(float(startY));
}

}  // namespace game
