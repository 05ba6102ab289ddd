/*
 * Runs two stages of the same size, one for overlay objects and one for alerts, through resizing,
 * time, drawing and pointer input. Both share one painter pass, with the alerts drawn last and so
 * on top. Input goes the other way: a new pointer is offered to the alerts first, then to the
 * stage, and what neither takes can be passed on to the GPU layer.
 */
#include "engine/overlay/OverlayLayer.h"

#include <algorithm>

namespace engine::overlay {

using app::PointerPhase;

OverlayLayer::OverlayLayer(const app::ScreenInfo& screen)
    : screen_(screen),
      stage_(std::make_unique<display::Stage>(float(screen.width), float(screen.height))),
      alerts_(std::make_unique<display::Stage>(float(screen.width), float(screen.height))) {}

void OverlayLayer::setScreen(const app::ScreenInfo& screen) {
    screen_ = screen;
    float w = float(screen.width), h = float(screen.height);
    stage_->setStageSize(w, h);
    alerts_->setStageSize(w, h);
    // The cast relies on showAlert() being the only place that adds children to alerts_.
    for (int i = 0; i < alerts_->numChildren(); ++i)
        static_cast<Alert*>(alerts_->getChildAt(i))->layout(w, h, screen.dpi);
}

void OverlayLayer::advanceTime(double seconds) {
    stage_->advanceTime(seconds);
    alerts_->advanceTime(seconds);
}

void OverlayLayer::render(std::optional<uint32_t> clearColor) {
    // A window of zero width or height still gives the painter a frame of at least 1 by 1.
    int w = std::max(1, screen_.width), h = std::max(1, screen_.height);
    painter_.beginFrame(0, 0, w, h, float(w), float(h), clearColor);
    for (display::Stage* root : {stage_.get(), alerts_.get()})
        if (root->visible()) root->render(painter_, root->transformationMatrix(), 1.0f);
    painter_.endFrame();
}

Alert* OverlayLayer::showAlert(std::string title, std::string message,
                               std::vector<std::string> buttons, Alert::Callback onButton) {
    auto alert = std::make_unique<Alert>(std::move(title), std::move(message), std::move(buttons),
                                         std::move(onButton));
    // Uses the last screen set, so an alert opened after a resize fits the new size; its parts
    // have no useful size before this.
    alert->layout(float(screen_.width), float(screen_.height), screen_.dpi);
    return alerts_->addChild(std::move(alert));
}

bool OverlayLayer::routePointer(int id, PointerPhase phase, float x, float y) {
    render::Point point{x, y};
    switch (phase) {
        case PointerPhase::Began:
            input_.cancel(id, point);  // a lost "up" of the same pointer
            // Taken even when the point misses every button, which is what makes alerts modal.
            if (alertCount() > 0) {
                input_.press(id, *alerts_, point);
                return true;
            }
            if (!PointerInput::hits(*stage_, point)) return false;
            input_.press(id, *stage_, point);
            return true;
        // No hit test for moves and releases: input_ answers from the pointer's id, so ownership
        // stays as it was settled when the pointer went down.
        case PointerPhase::Moved:
            return input_.move(id, point);
        case PointerPhase::Ended:
            return input_.release(id, point);
    }
    return false;
}

void OverlayLayer::routePointer(int id, PointerPhase phase, float x, float y,
                                display::DisplayList& gpuLayer) {
    if (routePointer(id, phase, x, y)) return;
    // The phase is used as an index into kPhases, so the build stops if either end of the enum
    // changes its value.
    static_assert(int(PointerPhase::Began) == 0 && int(PointerPhase::Ended) == 2);
    static constexpr display::TouchPhase kPhases[] = {
        display::TouchPhase::Began, display::TouchPhase::Moved, display::TouchPhase::Ended};
    gpuLayer.touch(id, kPhases[int(phase)], x, y);
}

}  // namespace engine::overlay
