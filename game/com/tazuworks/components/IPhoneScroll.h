#pragma once
// Scrolls one content object up and down with a finger, with inertia and a
// spring back past either end. A drag that travels further than a tap sends
// KILL_EVENTS (at every such move) and its release sends ENABLE_EVENTS, so
// that the links under the finger never take the drag for a tap.

#include "engine/anim/Handle.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/EventDispatcher.h"
#include "engine/display/Stage.h"

namespace game {

class IPhoneScroll : public engine::display::EventDispatcher {
public:
    static constexpr const char* KILL_EVENTS = "killEvents";
    static constexpr const char* ENABLE_EVENTS = "enableEvents";

    // Binds to `content` (pressed to drag, stepped at its frame events) and `stage` (moves and
    // releases anywhere); `dpi` sets how far a tap may travel. Starts at once.
    IPhoneScroll(engine::display::DisplayObject& content, engine::display::Stage& stage, float dpi);
    ~IPhoneScroll() override;

    void start() { started_ = true; }
    // Holds the content where it is.
    void stop();
    bool started() const { return started_; }
    // The visible height; at first the content's height.
    float canvasHeight() const { return canvasHeight_; }
    void setCanvasHeight(float height) { canvasHeight_ = height; }
    // Detaches from the content and the stage for good.
    void release();
    // The vertical travel, in pixels, beyond which a drag is no tap.
    float tapDistance() const { return 10 * dpi_ / 300; }

private:
    void frame();
    void press(int pointer, float stageY);
    void move(int pointer, float stageY);
    void lift(int pointer);

    engine::anim::Handle<engine::display::DisplayObject> content_;
    engine::anim::Handle<engine::display::Stage> stage_;
    ListenerId frameListener_ = 0, pressListener_ = 0, moveListener_ = 0, releaseListener_ = 0;
    float dpi_;
    float canvasHeight_;
    float speed_ = 0;
    bool started_ = true;
    bool down_ = false;
    int pointer_ = 0;
    float pressY_ = 0, lastY_ = 0, startY_ = 0;
};

}  // namespace game
