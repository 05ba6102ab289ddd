/*
 * Drives one child image through press tweens and a repeating pulse timeline. touchDown pauses the
 * loop and drops a pending resume, while touchReleaseOutside schedules a restart through Time.
 * loopOn_ records whether the pulse is wanted, apart from whether the timeline is running at the
 * moment.
 */
#include "game/tools/display/SimpleButton.h"

#include "engine/anim/Handle.h"
#include "engine/anim/TweenManager.h"
#include "game/tools/display/DisplayObjectUtil.h"
#include "game/tools/utils/Time.h"

namespace game {

using engine::anim::Ease;
using engine::anim::Prop;

namespace {

constexpr double PRESS_SECONDS = 0.2;
constexpr double RESUME_DELAY = 0.5;

// One round lasts 0.2 + 0.2 + 0.2 + 0.8 = 1.4 s; the long last step sets the pairs of beats apart.
constexpr SimpleButton::PulseStep QUICK_PULSE[] = {
    {1.2f, 0.2, Ease::QuadOut},
    {1.0f, 0.2, Ease::QuadOut},
    {1.2f, 0.2, Ease::QuadOut},
    {1.0f, 0.8, Ease::QuadOut},
};
constexpr SimpleButton::PulseStep SLOW_PULSE[] = {
    {0.8f, 1.5, Ease::QuadInOut},
    {1.0f, 1.5, Ease::QuadInOut},
};

}  // namespace

SimpleButton::SimpleButton(engine::render::Texture texture, bool animate, float scale)
    : animate(animate),
      image_(add<engine::display::Image>(std::move(texture))),
      pressedScale_(scale) {
    DisplayObjectUtil::centre(*image_);
}

// The delay is keyed by this object's address, so it must not outlive the button.
SimpleButton::~SimpleButton() { cancelResume(); }

void SimpleButton::setImage(engine::render::Texture texture) {
    image_->setTexture(std::move(texture));
    // Centred again because the new texture may differ in size from the old one.
    DisplayObjectUtil::centre(*image_);
}

void SimpleButton::pulse(bool on) { switchLoop(on, QUICK_PULSE); }

void SimpleButton::pulse2(bool on) { switchLoop(on, SLOW_PULSE); }

void SimpleButton::switchLoop(bool on, std::span<const PulseStep> steps) {
    loopOn_ = on;
    if (!on) {
        if (loop_) loop_->stop();
        // The loop can stop at any point of a step, so the image is brought back to full size from
        // there.
        scaleImageTo(1);
        return;
    }
    if (loop_) return loop_->restart();
    loop_ = std::make_unique<engine::anim::Timeline>();
    for (const PulseStep& step : steps)
        loop_->to(*image_, step.seconds, {.to = {{Prop::scale, step.scale}}, .ease = step.ease});
    loop_->setRepeat(engine::anim::Timeline::FOREVER);
}

void SimpleButton::scaleImageTo(float scale) {
    engine::anim::TweenManager::shared().to(*image_, PRESS_SECONDS, {.to = {{Prop::scale, scale}}});
}

void SimpleButton::touchDown() {
    if (animate) scaleImageTo(pressedScale_);
    cancelResume();
    if (loopOn_ && loop_) loop_->pause();
}

void SimpleButton::touchRelease() {
    if (animate) scaleImageTo(1);
}

void SimpleButton::touchReleaseOutside() {
    if (animate) scaleImageTo(1);
    if (loopOn_) resumeLater();
}

// At most one resume is pending per button.
void SimpleButton::resumeLater() {
    cancelResume();
    // loopOn_ is read when the delay fires, not when it is set, so a pulse switched off in between
    // stays off.
    Time::delay(
        {this, "resumePulse"},
        [self = engine::anim::Handle<SimpleButton>(this)] {
            if (self && self->loopOn_ && self->loop_) self->loop_->restart();
        },
        RESUME_DELAY);
}

void SimpleButton::cancelResume() { Time::clearDelay({this, "resumePulse"}); }

}  // namespace game
