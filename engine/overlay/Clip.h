#pragma once
// A container of the overlay built in code: named parts reached by name, the
// flags that keep it or its children from taking pointers, and a timeline of
// numbered frames with labels and per-frame actions that steps one frame per
// frame event while playing.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/display/Sprite.h"

namespace engine::overlay {

class Clip : public display::Sprite {
public:
    explicit Clip(int totalFrames = 1);

    // The child called `name` as a T; throws std::out_of_range when there is
    // no such child or it is of another kind.
    template <class T = display::DisplayObject>
    T* part(const std::string& name) const {
        auto* found = dynamic_cast<T*>(getChildByName(name));
        if (!found) missingPart(name);
        return found;
    }
    // Names a child and adds it on top.
    template <class T>
    T* addPart(std::string name, std::unique_ptr<T> child) {
        child->setName(std::move(name));
        return addChild(std::move(child));
    }

    // False: the clip itself is never the target of a pointer; events of its
    // children still bubble through it.
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool enabled) { mouseEnabled_ = enabled; }
    // False: its children are not targets; a pointer over one targets the clip,
    // or, when the clip is not mouse-enabled, passes to what lies below.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool enabled) { mouseChildren_ = enabled; }
    display::DisplayObject* hitTest(render::Point local) override;

    // Frames are numbered from 1.
    int totalFrames() const { return totalFrames_; }
    int currentFrame() const { return current_; }
    bool isPlaying() const { return playing_; }
    // Throws std::invalid_argument for a frame outside the timeline.
    void addFrameLabel(std::string label, int frame);
    // The action run each time the playhead enters `frame` (replaces an earlier one).
    void addFrameScript(int frame, std::function<void()> script);
    // Runs on every frame entered, before that frame's action: draws the frame.
    std::function<void(int frame)> onFrameEntered;

    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    // Frames are clamped to the timeline; an unknown label throws std::invalid_argument.
    void gotoAndPlay(int frame) { jump(frame, true); }
    void gotoAndPlay(std::string_view label) { jump(frameOf(label), true); }
    void gotoAndStop(int frame) { jump(frame, false); }
    void gotoAndStop(std::string_view label) { jump(frameOf(label), false); }

protected:
    // The frame event steps the timeline before it reaches listeners and children.
    void broadcast(display::Event& event) override;

private:
    [[noreturn]] void missingPart(const std::string& name) const;
    int frameOf(std::string_view label) const;
    void jump(int frame, bool play);
    void step();
    // Shows a frame and runs its action; a jump made by an action is entered
    // after that action returns.
    void enter(int frame);

    bool mouseEnabled_ = true, mouseChildren_ = true;
    int totalFrames_;
    int current_ = 1;
    bool playing_ = true;
    bool entered_ = false;  // frame 1 has not been shown yet
    bool jumped_ = false;   // a jump chose the frame for the coming step
    bool inScript_ = false, pending_ = false;
    std::map<std::string, int, std::less<>> labels_;
    std::map<int, std::function<void()>> scripts_;
};

}  // namespace engine::overlay
