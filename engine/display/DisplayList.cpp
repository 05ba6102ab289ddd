/*
 * Runs a stage inside a viewport of the window: logic steps, drawing and touches come in here and
 * go on to the stage. Two flags gate them, one for logic and touches and one for drawing, so a
 * stopped list can go on showing its stage. A snapshot heeds neither flag.
 */
#include "engine/display/DisplayList.h"

namespace engine::display {

DisplayList::DisplayList(float stageWidth, float stageHeight)
    : stage_(std::make_unique<Stage>(stageWidth, stageHeight)) {}

void DisplayList::setViewport(int x, int y, int width, int height) {
    viewportX_ = x, viewportY_ = y;
    // At least 1 pixel each way, as touch() divides by these sizes.
    viewportWidth_ = width > 0 ? width : 1;
    viewportHeight_ = height > 0 ? height : 1;
}

void DisplayList::start() { started_ = rendering_ = true; }

void DisplayList::stop(bool suspendRendering) {
    // Once stopped, touch() drops end phases too, so touches under way are cancelled first.
    if (started_) stage_->cancelTouches();
    started_ = false;
    rendering_ = !suspendRendering;
}

void DisplayList::advanceTime(double seconds) {
    if (!started_) return;
    if (onAdvance) onAdvance(seconds);
    stage_->advanceTime(seconds);
}

void DisplayList::render() {
    if (!rendering_) return;
    // GL counts from the bottom: window height 800, viewport y 50 and height 600 give 800 - 650 =
    // 150.
    int glY = windowHeight_ - (viewportY_ + viewportHeight_);
    painter_.beginFrame(viewportX_, glY, viewportWidth_, viewportHeight_, stage_->stageWidth(),
                        stage_->stageHeight(), stage_->color());
    stage_->render(painter_, stage_->transformationMatrix(), 1.0f);
    painter_.endFrame();
}

render::Pixels DisplayList::snapshot() {
    render::GpuTexture target(render::Pixels(viewportWidth_, viewportHeight_), false);
    const float width = stage_->stageWidth(), height = stage_->stageHeight();
    painter_.beginTarget(target, width, height);
    render::Painter::State opaque;
    opaque.blend = render::BlendMode::None;
    painter_.drawRect({}, {0, 0, width, height}, {0, 0, 1, 1}, stage_->color(), 1.0f, opaque);
    stage_->render(painter_, stage_->transformationMatrix(), 1.0f);
    painter_.endTarget();
    target.readBack();
    return target.pixels();
}

void DisplayList::touch(int id, TouchPhase phase, float pixelX, float pixelY) {
    if (!started_) return;
    // Viewport x 100 and width 400, stage width 200: pixel 300 becomes (300 - 100) * 200 / 400 =
    // 100.
    float x = (pixelX - float(viewportX_)) * stage_->stageWidth() / float(viewportWidth_);
    float y = (pixelY - float(viewportY_)) * stage_->stageHeight() / float(viewportHeight_);
    stage_->processTouch(id, phase, x, y);
}

}  // namespace engine::display
