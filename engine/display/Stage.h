#pragma once
// The root of a display list: its size in points and its colour, the per-frame
// "enterFrame" broadcast, and the routing of touches to the objects they began on.

#include <cstdint>
#include <map>
#include <memory>

#include "engine/anim/Handle.h"
#include "engine/display/Sprite.h"
#include "engine/display/Touch.h"

namespace engine::display {

class Stage : public Sprite {
public:
    Stage(float width, float height, uint32_t color = 0x000000);

    float stageWidth() const { return stageWidth_; }
    float stageHeight() const { return stageHeight_; }
    void setStageSize(float width, float height) { stageWidth_ = width, stageHeight_ = height; }
    uint32_t color() const { return color_; }
    void setColor(uint32_t rgb) { color_ = rgb; }

    // Sends "enterFrame" with the passed seconds to every listening object on stage.
    void advanceTime(double seconds);

    // A finger went down, moved or went up at a point in stage coordinates. A finger that goes
    // down again without having gone up first ends its earlier touch, over nothing.
    void processTouch(int id, TouchPhase phase, float x, float y);
    // Ends every touch in progress over nothing, as when input stops.
    void cancelTouches();

    DisplayObject* hitTest(render::Point local) override;

private:
    struct ActiveTouch {
        Touch touch;
        anim::Handle<DisplayObject> targetAlive;
    };
    void dispatchTouch(const ActiveTouch& changed);
    // Ends a touch that is in progress over nothing and forgets it.
    void cancel(std::map<int, ActiveTouch>::iterator it);

    float stageWidth_, stageHeight_;
    uint32_t color_;
    std::map<int, ActiveTouch> touches_;
};

}  // namespace engine::display
