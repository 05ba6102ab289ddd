#pragma once
// The kit's tap-anywhere pause overlay: a dimmed backdrop over the whole screen and a picture,
// staying on its first frame; any click on it calls `resume`. Its host adds it to the overlay
// stage, calls `center` and takes it off again.

#include <functional>

#include "engine/overlay/Clip.h"

namespace game {

class Pause : public engine::overlay::Clip {
public:
    explicit Pause(std::function<void()> resume = {});

    // Fits the overlay to a screen of `dpi` dots per inch as the parental gate does, then hides
    // the picture "image" and scales it, keeping its shape, to cover the screen; nothing while it
    // is not on a stage.
    void center(float dpi);

private:
    std::function<void()> resume_;
};

}  // namespace game
