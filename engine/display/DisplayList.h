#pragma once
// The GPU display list: a stage shown in a viewport of the window. It can be
// stopped (logic and input, with or without rendering) and started again.

#include <functional>
#include <memory>

#include "engine/display/Stage.h"
#include "engine/render/Painter.h"
#include "engine/render/Pixels.h"

namespace engine::display {

class DisplayList {
public:
    DisplayList(float stageWidth, float stageHeight);

    Stage& stage() { return *stage_; }
    render::Painter& painter() { return painter_; }

    // The window area the stage is drawn into, in pixels (origin top-left).
    void setViewport(int x, int y, int width, int height);
    // Set by the window: its height in pixels, to place the viewport for GL.
    void setWindowHeight(int pixels) { windowHeight_ = pixels; }

    void start();
    void stop(bool suspendRendering = false);
    bool isStarted() const { return started_; }
    bool isRendering() const { return rendering_; }

    // Called every frame while started, before "enterFrame": the animation clocks.
    std::function<void(double)> onAdvance;

    // One frame of logic: the advance hook and "enterFrame"; nothing when stopped.
    void advanceTime(double seconds);
    // Draws the stage; nothing when rendering is suspended.
    void render();
    // The stage drawn at once, off screen, into pixels of the viewport's size
    // (device pixels), rows top to bottom; also while rendering is suspended.
    render::Pixels snapshot();
    // A touch at a window point in pixels; ignored when stopped.
    void touch(int id, TouchPhase phase, float pixelX, float pixelY);

    // Draw calls of the last rendered frame.
    int drawCalls() const { return painter_.drawCalls(); }

private:
    std::unique_ptr<Stage> stage_;
    render::Painter painter_;
    int viewportX_ = 0, viewportY_ = 0, viewportWidth_ = 1, viewportHeight_ = 1;
    int windowHeight_ = 1;
    bool started_ = false, rendering_ = true;
};

}  // namespace engine::display
