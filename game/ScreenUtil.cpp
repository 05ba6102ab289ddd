/*
 * Lengthens one side of the design stage until its aspect matches the screen's, keeping the other
 * side.
 */
#include "game/ScreenUtil.h"

namespace game {

ScreenUtil::Stretch ScreenUtil::zoomStretch(float w, float h, int W, int H) {
    float sw = float(W), sh = float(H);
    // For 800 x 600 on 1600 x 900, 0.5625 < 0.75: the width becomes 1066.7, the factor 0.667.
    if (sh / sw < h / w) {
        float width = w * (sw / sh) / (w / h);
        return {width, h, width / sw};
    }
    float height = h * (sh / sw) * (w / h);
    return {w, height, height / sh};
}

}  // namespace game
