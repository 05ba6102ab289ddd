#pragma once
// The screen between the car shelf and the map: the chosen car stands on the floor of a small
// physics scene of its own, seen through its own camera, under the garage HUD. The root makes it
// once on the first entry and keeps it for the run; each entry shows it with the car of the run.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/physics/Space.h"
#include "game/Services.h"
#include "game/garage/GarageContext.h"
#include "game/utils/Camera.h"
#include "game/utils/FrameStep.h"
#include "game/view/FadeCover.h"

namespace game {

class Car;
class DrawManager;
class GarageHood;

class Garage : public engine::display::Sprite {
public:
    // The one garage, set by the constructor.
    static inline Garage* instance = nullptr;

    // Builds the scene for the visible screen, focuses the camera, becomes the one that the unlock
    // bookkeeping tells of an unlock, and registers the star sparks' pool that the map and the
    // levels draw from. The run's record gives the visible screen and the add-on items' particle
    // manager; the root lends the window's snapshot for the photo.
    explicit Garage(const Services& services,
                    std::function<engine::render::Pixels()> snapshot = {});
    ~Garage() override;

    // The roads out, set by the root: called once the garage has faded to black.
    std::function<void()> fromGarageToMap;
    std::function<void()> fromGarageToShelf;

    // The car being built, set by show.
    Car* car = nullptr;
    // Moves and scales `carholder`.
    Camera camera;
    // Holds the background picture layer and the car's pictures.
    engine::display::Sprite* carholder = nullptr;
    // The floor picture layer, the camera's second display.
    engine::display::Sprite* background = nullptr;
    GarageHood* hood = nullptr;

    // Every entry: the car stands on the floor, the cover fades off, the HUD and the music start.
    void show(Car& car);
    // Fades to black and calls `next` when the fade ends; the HUD and the music stop.
    void close(std::function<void()> next);
    // Close towards the map or back to the shelf (the HUD's buttons).
    void gotoMap();
    void gotoShelf();
    // Stops the per-frame step.
    void clear();

    // One frame at the application clock `ms`: one physics step of the time since the previous
    // frame (at most 0.05 s), then the pictures follow their bodies. Returns the seconds stepped.
    double frame(int64_t ms);
    bool stepping() const { return frameListener_ != 0; }
    engine::physics::Space& space() { return space_; }
    // The fade cover while it lies on the screen, nullptr otherwise.
    engine::display::Image* cover() const { return cover_.onScreen(); }

private:
    void buildLayers();
    void buildGround();
    void focusCamera();

    Services services_;
    float width_, height_;
    engine::physics::Space space_;
    std::unique_ptr<DrawManager> drawManager_;
    // What the HUD, the strip and the pages are made with.
    GarageContext context_;
    FadeCover cover_;
    ListenerId frameListener_ = 0;  // 0 while not stepping
    // No shortest step; the previous time is kept between visits.
    FrameStep step_{0, 0.05};
};

}  // namespace game
