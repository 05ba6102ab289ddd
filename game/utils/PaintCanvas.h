#pragma once
// Where the paint manager's dabs go: passes of draws, each draw a display object at its own
// position, turn, scale and tint and at an opacity. The car body's canvas texture is the one the
// game paints; a test may record the dabs with another.

#include <functional>

#include "engine/display/DisplayObject.h"

namespace game {

class PaintCanvas {
public:
    virtual ~PaintCanvas() = default;
    // Runs `drawing`, whose draws then go into the canvas in one pass.
    virtual void drawBundled(const std::function<void()>& drawing) = 0;
    virtual void draw(engine::display::DisplayObject& dab, float alpha) = 0;
};

}  // namespace game
