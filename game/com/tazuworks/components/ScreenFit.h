#pragma once
// Fitting a screen-covering clip of the kit to the screen: the clip is drawn around its origin
// for a long screen side of DESIGN_SIDE pixels, with a backdrop part "bad" centred there.

namespace engine::display {
class DisplayObject;
}
namespace engine::overlay {
class Clip;
}

namespace game {

class ScreenFit {
public:
    static constexpr float DESIGN_SIDE = 960;

    ScreenFit() = delete;

    // Adds the backdrop "bad" to `clip`: a dimmed quad of DESIGN_SIDE by two thirds of it,
    // centred on the clip's origin.
    static engine::display::DisplayObject* addBackdrop(engine::overlay::Clip& clip);

    // Centres `clip` on the stage it is on, scales it to the stage's long side over DESIGN_SIDE
    // times a factor for small screens (their diagonal worked out at `dpi`: 1.5 under 5 inches,
    // 1.3 under 9, else 1), and stretches the backdrop "bad" over the stage. Returns the scale,
    // or 0 and changes nothing when the clip is on no stage.
    static float fit(engine::overlay::Clip& clip, float dpi);
};

}  // namespace game
