#pragma once
// What the garage hands down to its HUD, its table strip and the strip's pages when it makes
// them: the car standing in it with its body and driver, its camera, its paint manager, the
// visible screen, and what the root lends it (the add-on items' particle manager, the window's
// snapshot).

#include <functional>

#include "engine/render/Pixels.h"
#include "engine/render/Rect.h"

namespace game {

class Camera;
class Car;
class CarBody;
class Char;
class DrawManager;
class ParticlesManager;

struct GarageContext {
    // The garage's own `car` field, so it follows the garage from entry to entry: the car being
    // built, nullptr before the first entry.
    Car* const& car;
    // The garage camera, which the strip zooms for each page.
    Camera& camera;
    // The one paint manager, which the painting and sticker pages start and stop.
    DrawManager& paint;
    // The visible area of the design stage in points.
    engine::render::Rect screen;
    // The exhaust and flames of the add-on items, which the items page turns on; may be absent.
    ParticlesManager* particles = nullptr;
    // The window as it shows now, for the photo; absent: an empty picture.
    std::function<engine::render::Pixels()> snapshot = nullptr;

    // The body picture of the car being built, or nullptr.
    CarBody* body() const;
    // The driver of the car being built, or nullptr.
    Char* driver() const;
};

}  // namespace game
