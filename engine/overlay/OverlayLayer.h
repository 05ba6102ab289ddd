#pragma once
// The native overlay: a stage in screen pixels drawn above the GPU layer, with
// its own frame event, drawing pass and pointer input, all of which go on while
// the GPU layer is stopped; and the modal alerts above that stage.
//
// Pointer routing: a pointer that goes down where the overlay has something
// hit-testable (any object below the stage, not the bare stage) belongs to the
// overlay until it goes up; one that goes down anywhere while an alert shows
// belongs to the alert; any other pointer belongs to the GPU layer, overlay
// objects it later crosses included.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/app/ScreenInfo.h"
#include "engine/display/DisplayList.h"
#include "engine/display/Stage.h"
#include "engine/overlay/Alert.h"
#include "engine/overlay/detail/PointerInput.h"
#include "engine/render/Painter.h"

namespace engine::overlay {

class OverlayLayer {
public:
    explicit OverlayLayer(const app::ScreenInfo& screen);

    // The stage, one unit per screen pixel, origin at the top-left corner.
    display::Stage& stage() { return *stage_; }

    int fullScreenWidth() const { return screen_.width; }
    int fullScreenHeight() const { return screen_.height; }
    float dpi() const { return screen_.dpi; }
    // A new window size: the stage follows and shown alerts are laid out again.
    void setScreen(const app::ScreenInfo& screen);

    // The frame event: steps the clips on the stage, then "enterFrame" with the
    // seconds to every listener, alerts included.
    void advanceTime(double seconds);
    // Draws the stage and the alerts over the window's picture (the GPU layer's),
    // or over a clear colour 0xRRGGBB when the GPU layer drew nothing this frame.
    void render(std::optional<uint32_t> clearColor = std::nullopt);
    int drawCalls() const { return painter_.drawCalls(); }
    render::Painter& painter() { return painter_; }

    // Shows an alert above everything else on the overlay; it takes itself away
    // when a button is tapped. The pointer is valid until then.
    Alert* showAlert(std::string title, std::string message, std::vector<std::string> buttons,
                     Alert::Callback onButton);
    int alertCount() const { return alerts_->numChildren(); }

    // A pointer in window pixels; true when the overlay took it (see the rule above).
    bool routePointer(int id, app::PointerPhase phase, float x, float y);
    // The same, handing the pointers the overlay did not take to the GPU layer.
    void routePointer(int id, app::PointerPhase phase, float x, float y,
                      display::DisplayList& gpuLayer);

private:
    app::ScreenInfo screen_;
    std::unique_ptr<display::Stage> stage_;
    std::unique_ptr<display::Stage> alerts_;
    render::Painter painter_;
    PointerInput input_;
};

}  // namespace engine::overlay
