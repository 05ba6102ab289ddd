/*
 * Moves one content object vertically from pointer events and turns the finger's travel into
 * inertia. A press records where finger and content stand, each move places the content relative
 * to that record and feeds speed_, and the lift leaves speed_ for the frame step to play out. The
 * frame step also springs the content back to an edge, but never while a finger is down, so the
 * two don't both set the position.
 */
#include "game/com/tazuworks/components/IPhoneScroll.h"

#include <cmath>

#include "engine/overlay/PointerEvent.h"

namespace game {

using engine::display::Event;
using engine::overlay::PointerEvent;

namespace {
// The damping factors multiply speed_ once per frame: a resting finger halves it each time, so
// holding still before lifting kills the fling, while free motion keeps 93 percent.
constexpr float kHeldDamping = 0.5f, kFreeDamping = 0.93f, kSpringDamping = 0.9f;
constexpr float kPull = 0.2f, kStretch = 0.3f, kFling = 0.4f;

const PointerEvent& pointer(Event& event) { return static_cast<PointerEvent&>(event); }
}  // namespace

IPhoneScroll::IPhoneScroll(engine::display::DisplayObject& content, engine::display::Stage& stage,
                           float dpi)
    : content_(&content), stage_(&stage), dpi_(dpi), canvasHeight_(content.height()) {
    frameListener_ = content.addEventListener(Event::ENTER_FRAME, [this](Event&) { frame(); });
    pressListener_ = content.addEventListener(PointerEvent::PRESS, [this](Event& e) {
        press(pointer(e).pointerId(), pointer(e).stageY());
    });
    // Moves and releases are heard on the stage so that a drag goes on when the finger leaves the
    // content. The four listeners capture this, so they must be gone before the scroller is.
    moveListener_ = stage.addEventListener(PointerEvent::MOVE, [this](Event& e) {
        move(pointer(e).pointerId(), pointer(e).stageY());
    });
    releaseListener_ = stage.addEventListener(PointerEvent::RELEASE,
                                              [this](Event& e) { lift(pointer(e).pointerId()); });
}

IPhoneScroll::~IPhoneScroll() { release(); }

void IPhoneScroll::stop() {
    started_ = false;
    speed_ = 0;
}

void IPhoneScroll::release() {
    // Either object may already be gone, hence the tests. Clearing both handles at the end makes a
    // second call, such as the destructor's after an explicit release, do nothing.
    if (auto* content = content_.get()) {
        content->removeEventListener(frameListener_);
        content->removeEventListener(pressListener_);
    }
    if (auto* stage = stage_.get()) {
        stage->removeEventListener(moveListener_);
        stage->removeEventListener(releaseListener_);
    }
    content_ = nullptr;
    stage_ = nullptr;
    down_ = false;
}

void IPhoneScroll::frame() {
    auto* content = content_.get();
    if (!started_ || !content) return;
    speed_ *= down_ ? kHeldDamping : kFreeDamping;
    if (down_) return;
    // Content no taller than the canvas is drawn to y = 0; taller content may rest anywhere from c
    // - h to 0. With h = 1000 and c = 800 that range is -200 to 0.
    float y = content->y(), h = content->height(), c = canvasHeight_;
    float pull = 0;
    if (y > 0 || h <= c)
        pull = -y * kPull;
    else if (y + h < c)
        pull = (c - h - y) * kPull;
    if (pull != 0) speed_ *= kSpringDamping;
    // A pull under half a pixel would round away and leave the content short of its edge.
    if (std::abs(pull) < 0.5f) pull /= kPull;
    // At y = 2 without speed the pull is -0.4, which rounding would turn back into 2; divided by
    // kPull it becomes -2 and the content lands on 0.
    content->setY(std::round(y + speed_ + pull));
}

void IPhoneScroll::press(int pointer, float stageY) {
    auto* content = content_.get();
    // The first finger owns the drag until it lifts, and a second one is ignored. Starting from
    // the current y lets a press catch content that is still gliding.
    if (down_ || !content) return;
    down_ = true;
    pointer_ = pointer;
    pressY_ = lastY_ = stageY;
    startY_ = content->y();
}

void IPhoneScroll::move(int pointer, float stageY) {
    auto* content = content_.get();
    if (!down_ || pointer != pointer_ || !content) return;
    float h = content->height(), c = canvasHeight_;
    float target = startY_ + (stageY - pressY_);
    if (target > 0) {
        // Past an edge the content follows at 30 percent: 100 pixels beyond the top show as 30. At
        // the bottom, with h = 1000 and c = 800, a target of -300 falls 100 short and becomes 800
        // - 30 - 1000 = -230.
        target *= kStretch;
    } else if (target + h < c) {
        float shortfall = (c - (target + h)) * kStretch;
        target = c - shortfall - h;
    }
    content->setY(std::round(target));
    speed_ += (stageY - lastY_) * kFling;
    lastY_ = stageY;
    if (std::abs(stageY - pressY_) > tapDistance()) dispatchEventWith(KILL_EVENTS);
}

void IPhoneScroll::lift(int pointer) {
    if (!down_ || pointer != pointer_) return;
    // speed_ is kept, so the next frames carry the fling. The event below also follows a plain
    // tap, so its listeners must accept it without a KILL_EVENTS before it.
    down_ = false;
    dispatchEventWith(ENABLE_EVENTS);
}

}  // namespace game
