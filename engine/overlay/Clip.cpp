/*
 * Drives a timeline one frame per ENTER_FRAME event and narrows hit tests to the clip itself when
 * its children are not targets. Steps and jumps both end in enter(), which runs the drawing hook
 * and then the frame's action. Either may jump again or destroy the clip, so enter() loops instead
 * of recursing and checks a handle to the clip before touching members.
 */
#include "engine/overlay/Clip.h"

#include <algorithm>
#include <stdexcept>

#include "engine/anim/Handle.h"

namespace engine::overlay {

using display::DisplayObject;

Clip::Clip(int totalFrames) : totalFrames_(std::max(1, totalFrames)) {}

void Clip::missingPart(const std::string& name) const {
    throw std::out_of_range("clip '" + this->name() + "' has no part '" + name + "' of that kind");
}

DisplayObject* Clip::hitTest(render::Point local) {
    DisplayObject* hit = Sprite::hitTest(local);
    // A hit on a child still counts when children are no targets: it is turned into a hit on the
    // clip, or into none.
    if (!hit || mouseChildren_) return hit;
    return mouseEnabled_ ? this : nullptr;
}

void Clip::addFrameLabel(std::string label, int frame) {
    if (frame < 1 || frame > totalFrames_)
        throw std::invalid_argument("frame label '" + label + "' outside the timeline");
    labels_[std::move(label)] = frame;
}

void Clip::addFrameScript(int frame, std::function<void()> script) {
    if (script)
        scripts_[frame] = std::move(script);
    else
        scripts_.erase(frame);
}

int Clip::frameOf(std::string_view label) const {
    auto it = labels_.find(label);
    if (it == labels_.end())
        throw std::invalid_argument("clip '" + name() + "' has no frame label '" +
                                    std::string(label) + "'");
    return it->second;
}

void Clip::jump(int frame, bool play) {
    playing_ = play;
    // Set even when the frame stays the same, so the next step() holds the chosen frame. After
    // gotoAndPlay(5) between two steps, the first step stays on 5 and the second enters 6.
    jumped_ = true;
    frame = std::clamp(frame, 1, totalFrames_);
    // Jumping to the frame already shown does not run its action again. Before the first frame is
    // shown the jump does enter, even for frame 1.
    if (entered_ && frame == current_) return;
    enter(frame);
}

void Clip::step() {
    if (!entered_) {
        enter(1);
        return;
    }
    if (jumped_) {
        jumped_ = false;
        return;
    }
    if (!playing_) return;
    // Wraps to the start: with 4 frames, 3 gives 4 and 4 gives 1. A one-frame clip gets its own
    // frame back, so its action is not repeated.
    int next = current_ % totalFrames_ + 1;
    if (next != current_) enter(next);
}

void Clip::enter(int frame) {
    current_ = frame;
    entered_ = true;
    // A jump from inside the hook or an action only records the frame; the loop of the outer
    // enter() picks it up once that call returns.
    if (inScript_) {
        pending_ = true;
        return;
    }
    // Cleared on the way out, exceptions included, unless an action destroyed the clip.
    struct ScriptScope {
        anim::Handle<Clip> clip;
        ~ScriptScope() {
            if (clip) clip->inScript_ = false;
        }
    };
    const anim::Handle<Clip> self(this);
    inScript_ = true;
    ScriptScope scope{self};
    do {
        pending_ = false;
        int shown = current_;
        if (onFrameEntered) onFrameEntered(shown);
        if (!self) return;
        // `continue` goes on to the loop's condition, which holds because the jump set pending_;
        // the action of the abandoned frame is skipped.
        if (current_ != shown) continue;  // the drawing hook jumped
        if (auto it = scripts_.find(shown); it != scripts_.end()) {
            auto script = it->second;  // the action may replace itself
            script();
            if (!self) return;
        }
    } while (pending_);
}

void Clip::broadcast(display::Event& event) {
    if (event.type() == display::Event::ENTER_FRAME) {
        const anim::Handle<Clip> self(this);
        step();
        // An action run by step() may have destroyed the clip, and the base class must not be
        // called on it then.
        if (!self) return;
    }
    Sprite::broadcast(event);
}

}  // namespace engine::overlay
