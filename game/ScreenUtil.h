#pragma once
// Stretches the design stage to the screen's aspect.

namespace game {

class ScreenUtil {
public:
    struct Stretch {
        float stageWidth;
        float stageHeight;
        float factor;  // design points per screen pixel
    };

    // The stage that shows the whole w x h design stage on a W x H pixel
    // screen, the extra room to the right (wide screens) or at the bottom.
    static Stretch zoomStretch(float w, float h, int W, int H);
};

}  // namespace game
