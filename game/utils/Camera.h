#pragma once
// Frames the car: scales and places one display layer so that the car stays in view, pulls back
// as the car speeds up and pushes in slowly as it slows down, and publishes the part of the world
// that is on screen.

#include "engine/anim/Tweenable.h"
#include "engine/render/Point.h"
#include "engine/render/Rect.h"

namespace engine::display {
class DisplayObject;
}

namespace game {

class Camera : public engine::anim::Tweenable {
public:
    // `screen` is the visible design stage (the root's screenSize), read once.
    explicit Camera(engine::render::Rect screen);

    engine::display::DisplayObject* display = nullptr;   // scaled and placed by update()
    engine::display::DisplayObject* display2 = nullptr;  // follows the zoom gently (optional)
    float x = 0, y = 0;
    float ofsX = -160;         // framing offset along x, weighted by (1 - zoom)
    float ofsX_add = 0;        // extra framing offset, eased in by setXofset
    float yofs = 0;            // framing offset along y used by zoomAni
    float maxZoomOut = 0.5f;   // zoom at rest
    float maxZoomIn = 1.2f;    // zoom at maxCarSpeed and above
    float maxCarSpeed = 1000;  // world units per second
    float zoomLevel = 1;
    engine::render::Rect visibleArea;

    // One follow step per frame (tuned for 60 frames per second, not scaled by the frame time).
    void updateCarPosition(engine::render::Point position, float carSpeed);
    // Sets the zoom at once; the layer changes at the next update().
    void zoom(float zoom) { zoomLevel = zoom; }
    // The level's camera scale c: 0.6 c at rest, 0.4 c at full speed.
    void setScale(float c);
    // Eases the extra x offset to `offset` over 2 s.
    void setXofset(float offset);
    // Drops the extra x offset at once, with any easing of it still running: a scene starts
    // without the offset that a trigger of the last one set.
    void clearXofset();
    // Animates (or sets) the zoom and the y framing offset, framing the last followed position.
    void zoomAni(float zoom, double seconds, float yfs, bool animation = true);
    // Applies zoom and position to the layers and renews visibleArea.
    void update();

    float lead() const { return ofset_; }

private:
    void frame(float xOffset, float yOffset);

    float screenW_, screenH_;
    engine::render::Point position_;
    float ofset_ = 0;
};

}  // namespace game
