#pragma once
// The black cover a screen fades in and out over itself on entry and exit; while it lies on the
// screen it takes every touch, so nothing under it is pressed during a fade.

#include <functional>

#include "engine/display/Image.h"
#include "engine/display/Keeper.h"
#include "engine/display/Sprite.h"

namespace engine::assets {
class AssetManager;
}

namespace game {

class FadeCover {
public:
    // A cover of w x h that overlaps every edge, so a stretched stage shows no seam.
    FadeCover(const engine::assets::AssetManager& assets, float w, float h);

    // Lays the cover on top of `screen` at `alpha`, cancelling any fade of it under way.
    engine::display::Image& lay(engine::display::Sprite& screen, float alpha);
    // Lays it opaque and fades it out after `delay`; once clear it leaves the screen, then `done`.
    void fadeOut(engine::display::Sprite& screen, double seconds, double delay = 0,
                 std::function<void()> done = {});
    // Lays it clear and darkens the screen after `delay`, then `done`.
    void fadeIn(engine::display::Sprite& screen, double seconds, double delay,
                std::function<void()> done);

    // The cover while it lies on a screen, nullptr otherwise.
    engine::display::Image* onScreen() const;

private:
    engine::display::Keeper<engine::display::Image> image_;
};

}  // namespace game
